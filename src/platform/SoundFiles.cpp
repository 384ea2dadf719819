/*
 * Sorts melody files by their first bytes and works out how long they play. melodyLength asks
 * melodyKind first and parses only MIDI; the path form of midiLengthMs loads the data through
 * readMidiFile and hands it to the QByteArray form. That parser first scans the track chunks for
 * the last tick and the tempo changes, then turns ticks into milliseconds. Failures travel up this
 * chain as a null array or -1.
 */
#include "SoundFiles.h"
#include <QFile>
#include <QFileInfo>
#include <map>

namespace plat {

MelodyKind melodyKind(const QString& path) {
    QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile() || !fi.isReadable()) return MelodyKind::None;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return MelodyKind::None;
    QByteArray h = f.read(12);
    // Past the end of a short read this gives 0, so a one-byte file fails the frame test below.
    auto u = [&](int i) { return i < h.size() ? uint8_t(h[i]) : 0; };
    if (h.startsWith("MThd")) return MelodyKind::Midi;
    // RIFF also wraps other formats, so bytes 8 to 11 must say WAVE.
    if (h.startsWith("RIFF") && h.mid(8, 4) == "WAVE") return MelodyKind::Audio;
    if (h.startsWith("OggS") || h.startsWith("fLaC") || h.startsWith("ID3")) return MelodyKind::Audio;
    if (u(0) == 0xFF && (u(1) & 0xE0) == 0xE0 && (u(1) & 0x06) != 0) return MelodyKind::Audio; // an mpeg audio frame
    return MelodyKind::None;
}

int64_t melodyLength(const QString& path, int64_t audioMs) {
    switch (melodyKind(path)) {
    case MelodyKind::None: return -1;
    case MelodyKind::Audio: return audioMs;
    case MelodyKind::Midi: return midiLengthMs(path);
    }
    return -1;
}

QByteArray readMidiFile(const QString& path) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly) || f.size() > kMaxMidiBytes) return {};
    // A file that grew since its size was taken is still read no further than the limit.
    QByteArray bytes = f.read(kMaxMidiBytes + 1);
    if (bytes.size() > kMaxMidiBytes) return {};
    // An empty file must not come back null, because null means the read failed.
    if (bytes.isNull()) bytes = QByteArray("");
    return bytes;
}

int64_t midiLengthMs(const QString& path) {
    const QByteArray bytes = readMidiFile(path);
    return bytes.isNull() ? -1 : midiLengthMs(bytes);
}

namespace {

// A bounded cursor over bytes it only refers to, so the array must outlive it. Once ok is false it
// stays false, and reads past the end give 0, so several reads can share one check.
struct Reader {
    const QByteArray& b;
    qint64 pos = 0, end = 0;
    bool ok = true;
    uint32_t byte() {
        if (pos >= end) {
            ok = false;
            return 0;
        }
        return uint8_t(b[pos++]);
    }
    uint32_t be(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | byte();
        return v;
    }
    // Seven bits per byte, high bit meaning more follow: 0x81 0x48 gives 1 * 128 + 72 = 200. A
    // fourth byte that still asks for more fails.
    uint32_t vlq() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint32_t c = byte();
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        ok = false;
        return v;
    }
    void skip(uint64_t n) {
        // Comparing with what remains avoids the overflow that pos + n could hit.
        if (n > uint64_t(end - pos)) {
            ok = false;
            pos = end;
            return;
        }
        pos += qint64(n);
    }
};

} // namespace

int64_t midiLengthMs(const QByteArray& bytes) {
    Reader r{bytes, 0, bytes.size()};
    if (!bytes.startsWith("MThd")) return -1;
    r.skip(4);
    uint32_t hlen = r.be(4);
    if (!r.ok || hlen < 6) return -1;
    const qint64 hstart = r.pos;
    r.be(2); // format
    uint32_t tracks = r.be(2);
    uint32_t division = r.be(2);
    if (!r.ok || division == 0) return -1;
    // The header may be longer than the six bytes read, so its declared length decides where the
    // chunks start.
    r.pos = hstart;
    r.skip(hlen);
    if (!r.ok) return -1;
    bool smpte = division & 0x8000;
    double smpteTickMs = 0;
    if (smpte) {
        // The high byte is a negated frame rate: 0xE728 means 25 frames of 40 ticks, so 1 ms per
        // tick.
        int fps = -int8_t(division >> 8);
        int sub = division & 0xFF;
        if (fps <= 0 || sub == 0) return -1;
        smpteTickMs = 1000.0 / (fps * sub);
    }

    // Gather every track's last tick and every tempo change, then walk the tempo map.
    std::map<uint64_t, uint32_t> tempos; // tick -> microseconds per quarter note
    uint64_t lastTick = 0;
    int found = 0;
    while (r.pos + 8 <= r.end && found < int(tracks)) {
        QByteArray id = bytes.mid(r.pos, 4);
        r.skip(4);
        uint32_t len = r.be(4);
        if (!r.ok || len > uint64_t(r.end - r.pos)) return -1;
        if (id != "MTrk") {
            r.skip(len);
            continue;
        }
        ++found;
        // A cursor limited to this chunk makes an overlong event fail instead of running into the
        // next track.
        Reader t{bytes, r.pos, r.pos + qint64(len)};
        r.skip(len);
        uint64_t tick = 0;
        uint32_t status = 0;
        while (t.pos < t.end) {
            tick += t.vlq();
            uint32_t c = t.byte();
            if (!t.ok) return -1;
            if (c == 0xFF) {
                uint32_t type = t.byte();
                uint32_t n = t.vlq();
                if (type == 0x2F) break; // end of track: not a sounding event
                if (type == 0x51 && n == 3) {
                    // Every track counts from tick 0, so changes share one map; at an equal tick
                    // the later track's wins.
                    tempos[tick] = t.be(3);
                } else {
                    t.skip(n);
                }
            } else if (c == 0xF0 || c == 0xF7) {
                t.skip(t.vlq());
            } else {
                int data;
                if (c & 0x80) {
                    status = c;
                    data = -1;
                } else {
                    if (!status) return -1;
                    data = int(c);
                }
                uint32_t hi = status & 0xF0;
                int need = (hi == 0xC0 || hi == 0xD0) ? 1 : 2;
                // With running status, c was already the first data byte: after 0x90 one more
                // remains, after 0xC0 none.
                if (data >= 0) --need;
                t.skip(uint32_t(need));
            }
            if (!t.ok) return -1;
            lastTick = std::max(lastTick, tick);
        }
    }
    if (found == 0) return -1;
    if (smpte) return int64_t(lastTick * smpteTickMs + 0.5);
    double ms = 0;
    uint64_t at = 0;
    uint32_t tempo = 500000;
    for (auto [tick, us] : tempos) {
        if (tick >= lastTick) break;
        // At 480 ticks per quarter and the starting tempo, 960 ticks add 1000 ms.
        ms += double(tick - at) * tempo / 1000.0 / division;
        at = tick;
        tempo = us;
    }
    ms += double(lastTick - at) * tempo / 1000.0 / division;
    return int64_t(ms + 0.5);
}

} // namespace plat

#include "tones.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <lame/lame.h>
#include <thread>

namespace {

constexpr double kC4 = 261.6255653005986; // A4 = 440 Hz, equal temperament
constexpr double kTargetRms = 0.10;       // -20 dBFS over the first 400 ms, as loud as a synth piano note
constexpr double kAttack = 0.004;         // s: a hammer's onset, smooth enough not to click
constexpr double kFadeOut = 0.12;         // s: the damper's fade to exact silence

// A struck string: harmonics whose strength falls with their number and with the place the
// hammer strikes, each dying away faster the higher it is, with the piano's two-stage decay
// (a quick initial drop, then a long tail).
std::vector<float> synthesise(double f) {
    const int frames = int(kToneSeconds * kToneRate);
    std::vector<double> acc(frames, 0.0);
    const double nyquistGuard = 0.45 * kToneRate;
    const double strike = 1.0 / 7.3; // hammer position along the string
    for (int h = 1; h <= 40; ++h) {
        double fh = f * h;
        if (fh > std::min(9000.0, nyquistGuard)) break;
        double amp = std::fabs(std::sin(M_PI * h * strike)) / std::pow(h, 1.15);
        double fastTau = 0.10 / (1.0 + 0.25 * (h - 1));
        double slowTau = 1.10 / (1.0 + 0.30 * (h - 1));
        double w = 2.0 * M_PI * fh / kToneRate;
        // Recurrences instead of sin/exp per sample: a rotating phasor and two decays.
        double c = std::cos(w), s = std::sin(w);
        double re = 1.0, im = 0.0;
        double dFast = std::exp(-1.0 / (fastTau * kToneRate));
        double dSlow = std::exp(-1.0 / (slowTau * kToneRate));
        double eFast = 0.55, eSlow = 0.45;
        for (int i = 0; i < frames; ++i) {
            acc[i] += amp * (eFast + eSlow) * im;
            double nre = re * c - im * s;
            im = re * s + im * c;
            re = nre;
            eFast *= dFast;
            eSlow *= dSlow;
        }
    }
    std::vector<float> out(frames);
    const int attack = int(kAttack * kToneRate), fade = int(kFadeOut * kToneRate);
    for (int i = 0; i < frames; ++i) {
        double g = 1.0;
        if (i < attack) g = 0.5 - 0.5 * std::cos(M_PI * i / attack);
        int fromEnd = frames - 1 - i;
        if (fromEnd < fade) g *= 0.5 - 0.5 * std::cos(M_PI * fromEnd / fade);
        out[i] = float(acc[i] * g);
    }
    return out;
}

void normalise(std::vector<float>& pcm) {
    const int n = std::min<int>(int(pcm.size()), int(0.4 * kToneRate));
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += double(pcm[i]) * pcm[i];
    double rms = std::sqrt(sum / std::max(1, n));
    if (rms <= 0) return;
    double g = kTargetRms / rms;
    float peak = 0;
    for (float v : pcm) peak = std::max(peak, std::fabs(v) * float(g));
    if (peak > 0.7f) g *= 0.7 / peak; // headroom for tones that overlap
    for (float& v : pcm) v = float(v * g);
}

QByteArray encodeMp3(const std::vector<float>& pcm) {
    lame_t l = lame_init();
    if (!l) return {};
    lame_set_num_channels(l, 1);
    lame_set_in_samplerate(l, kToneRate);
    lame_set_out_samplerate(l, kToneRate);
    lame_set_mode(l, MONO);
    lame_set_brate(l, 128);
    lame_set_quality(l, 2);
    lame_set_bWriteVbrTag(l, 1); // the info frame tells decoders the padding to skip
    if (lame_init_params(l) < 0) {
        lame_close(l);
        return {};
    }
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200 + 16384);
    int n = lame_encode_buffer_ieee_float(l, pcm.data(), pcm.data(), int(pcm.size()), out.data(), int(out.size()));
    if (n < 0) {
        lame_close(l);
        return {};
    }
    int m = lame_encode_flush(l, out.data() + n, int(out.size()) - n);
    if (m < 0) {
        lame_close(l);
        return {};
    }
    QByteArray bytes(reinterpret_cast<const char*>(out.data()), n + m);
    unsigned char tag[4096];
    size_t tagLen = lame_get_lametag_frame(l, tag, sizeof tag);
    if (tagLen > 0 && tagLen <= size_t(bytes.size())) std::copy(tag, tag + tagLen, bytes.data());
    lame_close(l);
    return bytes;
}

} // namespace

double toneFrequency(int n) { return kC4 * std::pow(2.0, (n - 7) / 180.0); }

std::vector<float> renderTone(int n) {
    auto pcm = synthesise(toneFrequency(n));
    normalise(pcm);
    return pcm;
}

bool generateTones(const QString& outDir) {
    if (!QDir().mkpath(outDir)) return false;
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    auto work = [&] {
        for (int n = next++; n < kToneCount; n = next++) {
            QByteArray mp3 = encodeMp3(renderTone(n));
            QString name = QStringLiteral("s%1.mp3").arg(n, 3, 10, QLatin1Char('0'));
            QSaveFile f(QDir(outDir).filePath(name));
            if (mp3.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(mp3) != mp3.size() || !f.commit()) {
                std::fprintf(stderr, "resgen: could not write %s\n", qPrintable(name));
                ok = false;
            }
        }
    };
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    return ok;
}

/*
 * Saves and loads one player's settings as a binary file: a version number, then a fixed run of
 * untagged fields that are told apart only by their position. walkPrefs holds that run once, and
 * Writer, Sizer and Reader pass through it to save, to bound the read and to load into the modVars
 * globals. A load checks the version, walks the fields and then clamps them. IOPrefs sizes the
 * instrument flags before any walk, because their number is part of the layout.
 */
#include "modInputOutput.h"
#include "modLists.h"
#include "modLookups.h"
#include "modVars.h"
#include "platform/MsgBox.h"
#include <algorithm>

namespace modInputOutput {

namespace {

constexpr int kInstrumentFlags = 76;

// The default keys, for entries that a short file does not reach.
struct KeyDefaults {
    modVars::StrArray1 pitch, chord;
    modVars::StrArray2 paint;
};

// The list makers fill the global tables, so the live keys are copied aside, the defaults are
// copied out, and the live keys are moved back. A caller sees no change in modVars.
KeyDefaults keyDefaults() {
    KeyDefaults held{modVars::sPitchKeys, modVars::sChordKeys, modVars::sPaintKeys};
    modLists::MakeChordKeys();
    modLists::MakePaintKeys();
    KeyDefaults d{modVars::sPitchKeys, modVars::sChordKeys, modVars::sPaintKeys};
    modVars::sPitchKeys = std::move(held.pitch);
    modVars::sChordKeys = std::move(held.chord);
    modVars::sPaintKeys = std::move(held.paint);
    return d;
}

// Fields 2 to 33, in file order, for both directions.
template <class IO>
void walkPrefs(IO& io, const KeyDefaults* def) {
    using namespace modVars;
    // Adding, removing or moving a field shifts everything after it in files already saved, so
    // such a change needs a new kPrefsVersion to have them turned away.
    io(HarmonyGameLevel);
    io(HarmonyGameType);
    io(HarmonyRememberLevel);
    io(HarmonyChordSpeed);
    io(HarmonyAnimSpeed);
    io(HarmonyAnimRuf);
    io(HarmonySingOct);
    io(HarmonyInst);
    io(ChordAutoPlay);
    io(ChordRememberLevel);
    io(iChordLevelChoice);
    io(iChordHeightTolerance);
    io(bChordClockwise);
    io(iChordWheelTop);
    for (int i = 0; i <= bInstrumentRandom.UBound(); ++i) io(bInstrumentRandom(i));
    io(bHarmonyInstRandy);
    for (int i = 0; i < 12; ++i) io.key(sPitchKeys(i), def ? &def->pitch(i) : nullptr);
    for (int i = 0; i < 75; ++i) io.key(sChordKeys(i), def ? &def->chord(i) : nullptr);
    io(iSwyInstrument);
    io(bSwyAnimOff);
    io(bSwyInstRand);
    io(iSwySpeed);
    io(bSwyInstRand); // stored twice; the second copy is the one that stands
    // These go through the plain call, not key(), so a short file leaves the triggers in memory
    // instead of restoring defaults.
    for (int i = 0; i < 12; ++i) io(sSwyTriggers(i));
    io(iSwyCurrentPitch);
    io(iSwyCurrentLevel);
    io(bPntAnimOff);
    io(bPntShowShorties);
    for (int n = 0; n < 12; ++n)
        for (int c = 0; c < 12; ++c) io.key(sPaintKeys(n, c), def ? &def->paint(n, c) : nullptr);
    io(iPaintCurLevel);
    io(iPaintCurSize);
    io(bPntInstruxOff);
}

struct Writer {
    plat::BinaryStream& s;
    void operator()(int& v) { s.WriteInt32(v); }
    void operator()(bool& v) { s.WriteBoolean(v); }
    void operator()(QString& v) { s.WritePString(v); }
    void key(QString& v, const QString*) { s.WritePString(v); }
};

// Adds up the largest size of every field.
struct Sizer {
    qint64 bytes = 0;
    void operator()(int&) { bytes += kInt32Bytes; }
    void operator()(bool&) { bytes += kBooleanBytes; }
    void operator()(QString&) { bytes += kStringMaxBytes; }
    void key(QString&, const QString*) { bytes += kStringMaxBytes; }
};

// Walks the live variables only for their types. The 243 strings (12 + 75 + 12 + 144) each count
// at full length, and the leading double is the version.
qint64 largestPrefsFile() {
    Sizer size;
    walkPrefs(size, nullptr);
    return kDoubleBytes + size.bytes;
}

// Takes each whole field; from the first incomplete one on, settings keep their values in
// memory and keys take their defaults, as for a player who has no file yet.
struct Reader {
    FieldReader r;
    template <class T, class F>
    void take(T& v, F read) {
        // The read must come before the test, since it is the read that clears whole(). Once
        // cleared it stays so, and later fields are refused too.
        T x = read();
        if (r.whole()) v = x;
    }
    void operator()(int& v) {
        take(v, [&] { return r.Int32(); });
    }
    void operator()(bool& v) {
        take(v, [&] { return r.Boolean(); });
    }
    void operator()(QString& v) {
        take(v, [&] { return r.String(); });
    }
    // A null def would be dereferenced on a short file, so a walk with Reader must be given the
    // defaults.
    void key(QString& v, const QString* def) {
        QString x = r.String();
        v = r.whole() ? x : *def;
    }
};

// Settings that the games use as indexes or ranges are brought inside them.
void clampSettings() {
    using namespace modVars;
    auto clamp = [](int& v, int lo, int hi) { v = std::clamp(v, lo, hi); };
    clamp(HarmonyGameType, 0, 1);
    // Levels get only a lower bound here: -3 becomes 0, while a large value passes unchanged.
    HarmonyGameLevel = std::max(HarmonyGameLevel, 0);
    clamp(HarmonyAnimSpeed, -10, 10);
    clamp(HarmonyAnimRuf, 0, 2);
    clamp(HarmonyInst, 0, kInstrumentFlags);
    iChordLevelChoice = std::max(iChordLevelChoice, 0);
    clamp(iChordWheelTop, 0, 11);
    clamp(iSwyInstrument, 0, kInstrumentFlags);
    clamp(iSwySpeed, 0, 2);
    clamp(iSwyCurrentPitch, 0, 11);
    iSwyCurrentLevel = std::max(iSwyCurrentLevel, 0);
    clamp(iPaintCurLevel, 0, 10);
    clamp(iPaintCurSize, 0, 3);
}

bool writePrefs(const QString& path) {
    auto s = plat::BinaryStream::create(path);
    if (!s) return false;
    s->WriteDouble(kPrefsVersion);
    Writer w{*s};
    walkPrefs(w, nullptr);
    return s->Close();
}

void showVersionMessage() { plat::MsgBox(VersionMessageText(), 64, QStringLiteral("Sonovell")); }

} // namespace

QString VersionMessageText() {
    return QStringLiteral(
        "This is a new version of the software.\nYour preferences must be reset.\n\n"
        "We apologize for any inconvenience.");
}

// When reading, true means that stored settings were loaded; a missing file is created from memory
// with default keys and still gives false. When writing, it tells whether the save succeeded.
bool IOPrefs(bool bWrite) {
    // The file walks one flag per instrument of the list.
    if (modVars::bInstrumentRandom.UBound() != kInstrumentFlags - 1)
        modVars::bInstrumentRandom.resize(kInstrumentFlags - 1);
    const QString path = PlayerFile(QStringLiteral("QRVPrefs7"));
    if (bWrite) return writePrefs(path);
    if (!plat::fileExists(path)) {
        modLists::MakeChordKeys();
        modLists::MakePaintKeys();
        writePrefs(path);
        return false;
    }
    auto s = plat::BinaryStream::openRead(path, largestPrefsFile());
    if (!s) return false;
    FieldReader marker(*s);
    double version = marker.Double();
    if (!marker.whole() || version != kPrefsVersion) {
        showVersionMessage();
        return false;
    }
    KeyDefaults def = keyDefaults();
    // Starts just behind the version, where marker left the stream.
    Reader rd{FieldReader(*s)};
    walkPrefs(rd, &def);
    clampSettings();
    return true;
}

void ReadPlayerPrefs(bool atStartUp) {
    // IOPrefs stands first so that it runs on every call. After start-up, a failed read does not
    // rebuild the keys here.
    if (!IOPrefs(false) && atStartUp) {
        modLists::MakeChordKeys();
        modLists::MakePaintKeys();
    }
    modLookups::RefreshRandInst();
}

} // namespace modInputOutput

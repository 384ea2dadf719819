/*
 * Checks how the preferences are stored and read back, comparing the program's files with bytes
 * built independently of its own writer. One builder gives the fields distinct values, the other
 * gives the contents of a first run. A test puts bytes in the preferences folder, calls the read
 * or the write, then looks at the modVars globals, the message boxes and the file. Those globals
 * outlive a single test, so the fixture resets them and sizes the instrument flags before a test
 * body runs. The damaged-file suite at the end takes its cases from the same bytes and their field
 * offsets.
 */
#include "ByteBuilder.h"
#include "DamagedFiles.h"
#include "TestSupport.h"
#include "shared/modInputOutput.h"
#include "shared/modLists.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include <QDir>
#include <QFile>
#include <cmath>

using namespace testsupport;
using namespace modVars;

namespace {

// The first eight bytes of a valid file: -7.0 as a big-endian double. Sign and exponent give C01,
// and the fraction of 1.75 (7 = 1.75 x 4) gives the next C.
const QByteArray kMarker = hex("C0 1C 00 00 00 00 00 00");

// The state the program has just before it reads the preferences at start-up.
class SharedFileTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ResetAll();
        // The list has to be filled before its upper bound can size the random flags. Bounds are
        // inclusive, so the 76 flags in the file use indices 0 to 75.
        modLookups::PopulateInstrumentList();
        bInstrumentRandom.resize(sInstrumentList.UBound());
    }
    QString file(const char* name) const { return prefs() + "/" + name; }
    QStringList filesInFolder() const { return QDir(prefs()).entryList(QDir::Files, QDir::Name); }
};

// A preferences file with a distinct value in every field, built byte by byte.
struct PrefsFixture {
    QByteArray bytes;
    std::vector<int> boundaries; // offset after each field
    // The strings that went into bytes, kept so that expectRichPrefs compares with the same
    // source.
    QString pitch[12], chord[75], paint[12][12], triggers[12];
    bool flags[76] = {};
};

// Appends the fields in file order and notes the offset after each one, an array counting as a
// single entry: boundaries[0] is 8, after the marker. The parameters fill the 22nd and 24th
// fields, which both belong to bSwyInstRand. They default to the same value because the program
// has one variable for the two places, so only equal values can come back byte for byte from a
// read and a write.
PrefsFixture richPrefs(bool field22 = true, bool field24 = true) {
    PrefsFixture f;
    ByteBuilder b;
    auto mark = [&] { f.boundaries.push_back(b.size()); };
    b.dbl(-7.0);
    mark();
    b.i32(37);
    mark(); // HarmonyGameLevel
    b.i32(1);
    mark(); // HarmonyGameType
    b.boolean(true);
    mark(); // HarmonyRememberLevel
    b.boolean(false);
    mark(); // HarmonyChordSpeed
    b.i32(-4);
    mark(); // HarmonyAnimSpeed
    b.i32(2);
    mark(); // HarmonyAnimRuf
    // Four different bytes, so that a wrong byte order gives another number.
    b.i32(0x01020304);
    mark(); // HarmonySingOct
    b.i32(41);
    mark(); // HarmonyInst
    b.boolean(true);
    mark(); // ChordAutoPlay
    b.boolean(true);
    mark(); // ChordRememberLevel
    b.i32(3);
    mark(); // iChordLevelChoice
    b.i32(150);
    mark(); // iChordHeightTolerance
    b.boolean(true);
    mark(); // bChordClockwise
    b.i32(7);
    mark(); // iChordWheelTop
    // One byte per flag, at offsets 49 to 124. Every third flag is set, 26 of the 76.
    for (int i = 0; i < 76; ++i) {
        f.flags[i] = (i % 3 == 0) || i == 75;
        b.boolean(f.flags[i]);
    }
    mark();
    b.boolean(true);
    mark(); // bHarmonyInstRandy
    for (int i = 0; i < 12; ++i) {
        f.pitch[i] = QString("p%1").arg(i);
        b.str(f.pitch[i].toUtf8());
    }
    mark();
    for (int i = 0; i < 75; ++i) {
        // Key 3 is stored as a lone zero length byte, which checks that an empty string in
        // mid-array does not shift the keys after it.
        f.chord[i] = i == 3 ? QString() : QString("c%1").arg(i);
        b.str(f.chord[i].toUtf8());
    }
    mark();
    b.i32(57);
    mark(); // iSwyInstrument
    b.boolean(true);
    mark(); // bSwyAnimOff
    b.boolean(field22);
    mark(); // bSwyInstRand
    b.i32(2);
    mark(); // iSwySpeed
    b.boolean(field24);
    mark(); // bSwyInstRand again
    for (int i = 0; i < 12; ++i) {
        // The length in front of a string counts UTF-8 bytes, not characters: this path has 32
        // characters but takes 34 bytes.
        f.triggers[i] = i == 5 ? QString::fromUtf8("/home/zoë/melodies/für elise.mid") : QString("XXXXX");
        b.str(f.triggers[i].toUtf8());
    }
    mark();
    b.i32(9);
    mark(); // iSwyCurrentPitch
    b.i32(14);
    mark(); // iSwyCurrentLevel
    b.boolean(true);
    mark(); // bPntAnimOff
    b.boolean(false);
    mark(); // bPntShowShorties
    // Row n has keys in columns 0 to n and empty strings to the right, the same triangle as the
    // default keys. All 144 cells are written, so the reader never needs to know the shape.
    for (int n = 0; n < 12; ++n)
        for (int c = 0; c < 12; ++c) {
            f.paint[n][c] = c <= n ? QString("%1.%2").arg(n).arg(c) : QString();
            b.str(f.paint[n][c].toUtf8());
        }
    mark();
    b.i32(6);
    mark(); // iPaintCurLevel
    b.i32(3);
    mark();          // iPaintCurSize
    // No mark follows the last field, because its end is the end of the file. That leaves
    // boundaries[29] as the offset just after the paint keys.
    b.boolean(true); // bPntInstruxOff
    f.bytes = b.b;
    return f;
}

// Expects bSwyInstRand to be true, so it only suits a fixture built with field24 set.
void expectRichPrefs(const PrefsFixture& f) {
    EXPECT_EQ(HarmonyGameLevel, 37);
    EXPECT_EQ(HarmonyGameType, 1);
    EXPECT_TRUE(HarmonyRememberLevel);
    EXPECT_FALSE(HarmonyChordSpeed);
    EXPECT_EQ(HarmonyAnimSpeed, -4);
    EXPECT_EQ(HarmonyAnimRuf, 2);
    EXPECT_EQ(HarmonySingOct, 0x01020304);
    EXPECT_EQ(HarmonyInst, 41);
    EXPECT_TRUE(ChordAutoPlay);
    EXPECT_TRUE(ChordRememberLevel);
    EXPECT_EQ(iChordLevelChoice, 3);
    EXPECT_EQ(iChordHeightTolerance, 150);
    EXPECT_TRUE(bChordClockwise);
    EXPECT_EQ(iChordWheelTop, 7);
    for (int i = 0; i < 76; ++i) EXPECT_EQ(bInstrumentRandom(i), f.flags[i]) << "flag " << i;
    EXPECT_TRUE(bHarmonyInstRandy);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sPitchKeys(i), f.pitch[i]);
    for (int i = 0; i < 75; ++i) EXPECT_EQ(sChordKeys(i), f.chord[i]);
    EXPECT_EQ(iSwyInstrument, 57);
    EXPECT_TRUE(bSwyAnimOff);
    EXPECT_TRUE(bSwyInstRand);
    EXPECT_EQ(iSwySpeed, 2);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sSwyTriggers(i), f.triggers[i]);
    EXPECT_EQ(iSwyCurrentPitch, 9);
    EXPECT_EQ(iSwyCurrentLevel, 14);
    EXPECT_TRUE(bPntAnimOff);
    EXPECT_FALSE(bPntShowShorties);
    for (int n = 0; n < 12; ++n)
        for (int c = 0; c < 12; ++c) EXPECT_EQ(sPaintKeys(n, c), f.paint[n][c]) << n << "," << c;
    EXPECT_EQ(iPaintCurLevel, 6);
    EXPECT_EQ(iPaintCurSize, 3);
    EXPECT_TRUE(bPntInstruxOff);
}

// The file a first run writes: initial settings, 76 False flags, default keys, no melodies.
QByteArray firstRunPrefs() {
    ByteBuilder b;
    b.dbl(-7.0);
    b.i32(0).i32(0).boolean(false).boolean(false).i32(0).i32(0).i32(0).i32(0);
    b.boolean(false).boolean(false).i32(0).i32(0).boolean(false).i32(0);
    for (int i = 0; i < 76; ++i) b.boolean(false);
    b.boolean(false);
    // Each default key is one ASCII character and takes two bytes: the length 01, then the
    // character.
    for (const char* k : {" ", "U", "J", "I", "K", "L", "O", ";", "E", "D", "R", "F"}) b.str(k);
    for (const char* k : {"q", "w", "e", "a", "s", "d", "z", "x", "c", "r", "t", "f", "g", "`", "1", "2", "3", "4", "5",
                          "~", "!", "@", "#", "$", "%", "o", "p", "[", "]", "O", "P", "{", "}", "6", "7", "8", "9", "0",
                          "-", "^", "&", "*", "(", ")", "_", "y", "u", "i", "h", "j", "k", "n", "m", ",", "Q", "W", "E",
                          "A", "S", "D", "Z", "X", "C", "Y", "U", "I", "H", "J", "K", "N", "M", "<", "v", "b", " "})
        b.str(k);
    b.i32(0).boolean(false).boolean(false).i32(0).boolean(false);
    for (int i = 0; i < 12; ++i) b.str("");
    b.i32(0).i32(0).boolean(false).boolean(false);
    const char* rows[12] = {" ",       "s;",       "sj;",       "sdj;",       "sdjk;",       "sdfjk;",
                            "sdfjkl;", "sdfjklo;", "sedfjklo;", "sedfujklo;", "sedfujiklo;", "sedrfujiklo;"};
    // The 78 keys inside the triangle take two bytes each and the 66 empty cells one, 222 bytes
    // together.
    for (int n = 0; n < 12; ++n)
        for (int c = 0; c < 12; ++c) b.str(c <= n ? QByteArray(1, rows[n][c]) : QByteArray());
    b.i32(0).i32(0).boolean(false);
    return b.b;
}

} // namespace

TEST_F(SharedFileTest, FirstRunWritesTheDefaultPreferences) {
    // False means that no stored preferences were read, although the same call fills in the
    // default keys and writes the file.
    EXPECT_FALSE(modInputOutput::IOPrefs(false));
    QByteArray got = readAll(file("QRVPrefs7"));
    // 126 bytes before the pitch keys, 24 for those, 150 for the chord keys, 31 for the street
    // fields, 2 paint flags, 222 for the paint keys and 9 at the end make 564.
    ASSERT_EQ(got.size(), 564);
    EXPECT_EQ(got.left(8), kMarker);
    EXPECT_EQ(got.mid(126, 4), hex("01 20 01 55"));
    EXPECT_EQ(got, firstRunPrefs());
    EXPECT_EQ(sPitchKeys(0), " ");
    EXPECT_EQ(sChordKeys(74), " ");
    EXPECT_EQ(sPaintKeys(11, 11), ";");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SharedFileTest, EveryFieldRoundTrips) {
    PrefsFixture f = richPrefs();
    writeAll(file("QRVPrefs7"), f.bytes);
    EXPECT_TRUE(modInputOutput::IOPrefs(false));
    expectRichPrefs(f);
    modInputOutput::IOPrefs(true);
    // Comparing whole files also catches a field that is written in the wrong place or width,
    // which the value checks above cannot see.
    EXPECT_EQ(readAll(file("QRVPrefs7")), f.bytes);
}

// The flag is stored twice and read in file order, so the later copy overwrites the earlier one.
// The two are given opposite values here to show which one wins.
TEST_F(SharedFileTest, TheSecondStreetFlagIsTheOneThatStands) {
    for (bool second : {false, true}) {
        writeAll(file("QRVPrefs7"), richPrefs(!second, second).bytes);
        modInputOutput::IOPrefs(false);
        EXPECT_EQ(bSwyInstRand, second);
    }
}

// The player number is appended whole to the base name, and player 0 adds nothing: player 12 gets
// QRVPrefs712.
TEST_F(SharedFileTest, PerPlayerFileNames) {
    struct Case {
        int player;
        const char* name;
    } cases[] = {{0, "QRVPrefs7"}, {1, "QRVPrefs71"}, {3, "QRVPrefs73"}, {10, "QRVPrefs710"}, {12, "QRVPrefs712"}};
    for (auto c : cases) {
        iCurrentPlayer = c.player;
        modInputOutput::IOPrefs(true);
        EXPECT_TRUE(QFile::exists(file(c.name))) << c.name;
    }
    // Five writes leave exactly five files, so no temporary file stays behind.
    EXPECT_EQ(filesInFolder().size(), 5);
}

TEST_F(SharedFileTest, AnotherMarkerShowsTheVersionMessageAndReadsNothing) {
    // As doubles these are -6.0, 7.0 and a NaN: another number, the right number with the wrong
    // sign, and a value that compares unequal even to itself.
    for (const char* marker : {"C0 18 00 00 00 00 00 00", "40 1C 00 00 00 00 00 00", "7F F8 00 00 00 00 00 00"}) {
        ResetAll();
        bInstrumentRandom.resize(75);
        QByteArray bytes = patched(richPrefs().bytes, 0, hex(marker));
        writeAll(file("QRVPrefs7"), bytes);
        // A value the file does not hold (it has 37), so a read that took the field anyway would
        // show.
        HarmonyGameLevel = 5;
        boxes.clear();
        answer(1);
        EXPECT_FALSE(modInputOutput::IOPrefs(false)) << marker;
        expectBox(
            "This is a new version of the software.\nYour preferences must be reset.\n\n"
            "We apologize for any inconvenience.",
            64, "Sonovell");
        EXPECT_EQ(HarmonyGameLevel, 5);
        // Unlike a missing file, a refused one gets no default keys from IOPrefs itself;
        // ReadPlayerPrefs supplies them at start-up.
        EXPECT_EQ(sPitchKeys(1), "");
        EXPECT_EQ(readAll(file("QRVPrefs7")), bytes) << "the file stays until the next write";
    }
    // Writing puts the current marker in place, so the next read succeeds without a message and
    // brings back the 5 from memory.
    modInputOutput::IOPrefs(true);
    boxes.clear();
    EXPECT_TRUE(modInputOutput::IOPrefs(false));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(HarmonyGameLevel, 5);
}

// An empty pitch key 0 is a legal stored value. If start-up took it as a sign that no keys were
// loaded, it would replace the player's own keys with the defaults.
TEST_F(SharedFileTest, StartUpKeepsStoredKeysWhenPitchKeyZeroIsEmpty) {
    PrefsFixture f = richPrefs();
    // Pitch key 0 emptied by the shortcut editor: 02 "p0" becomes 00.
    QByteArray bytes = f.bytes.left(126) + hex("00") + f.bytes.mid(129);
    writeAll(file("QRVPrefs7"), bytes);
    modInputOutput::ReadPlayerPrefs(true);
    EXPECT_EQ(sPitchKeys(0), "");
    EXPECT_EQ(sPitchKeys(1), "p1");
    EXPECT_EQ(sChordKeys(0), "c0");
}

TEST_F(SharedFileTest, VersionResetAtStartUpGivesEveryTableItsDefaultKeys) {
    writeAll(file("QRVPrefs7"), patched(richPrefs().bytes, 0, hex("C0 18 00 00 00 00 00 00")));
    answer(1);
    modInputOutput::ReadPlayerPrefs(true);
    EXPECT_EQ(sPitchKeys(1), "U");
    EXPECT_EQ(sChordKeys(0), "q");
    EXPECT_EQ(sPaintKeys(0, 0), " ");
    EXPECT_EQ(sPaintKeys(5, 2), "f");
    // The refused file has 26 flags set, so a pool of only two entries shows that none of them was
    // taken.
    EXPECT_EQ(iRandomInstruments.UBound(), 1);
}

TEST_F(SharedFileTest, ChangeOfPlayerRebuildsThePool) {
    modInputOutput::ReadPlayerPrefs(true);
    // With no flag set the pool still has two entries, which the read for player 1 must replace.
    ASSERT_EQ(iRandomInstruments.UBound(), 1);
    writeAll(file("QRVPrefs71"), richPrefs().bytes);
    iCurrentPlayer = 1;
    modInputOutput::ReadPlayerPrefs(false);
    // Flags 0, 3, 6, ... 75 and the forced 24.
    EXPECT_EQ(iRandomInstruments(0), 1);
    // An entry is the flag index plus one, so flag 3 gives 4 and flag 75 gives 76. Flag 24 is
    // already a multiple of 3 and adds nothing, which leaves 26 entries and an upper bound of 25.
    EXPECT_EQ(iRandomInstruments(1), 4);
    EXPECT_EQ(iRandomInstruments(iRandomInstruments.UBound()), 76);
    EXPECT_EQ(iRandomInstruments.UBound(), 25);
}

TEST_F(SharedFileTest, NewPlayerKeepsSettingsAndGetsDefaultKeys) {
    writeAll(file("QRVPrefs7"), richPrefs().bytes);
    modInputOutput::IOPrefs(false);
    // Player 2 has no file yet, so this read takes the first-run path while the first player's
    // settings are still in memory. Those settings go into the new file (hex 25 is 37); only the
    // keys are replaced.
    iCurrentPlayer = 2;
    EXPECT_FALSE(modInputOutput::IOPrefs(false));
    EXPECT_EQ(HarmonyGameLevel, 37);
    EXPECT_EQ(sPitchKeys(1), "U");
    EXPECT_EQ(sPaintKeys(3, 1), "d");
    EXPECT_EQ(sPaintKeys(0, 5), "") << "outside the default pattern: as it was";
    QByteArray got = readAll(file("QRVPrefs72"));
    EXPECT_EQ(got.mid(8, 4), hex("00 00 00 25"));
    EXPECT_EQ(got.mid(126, 4), hex("01 20 01 55"));
}

// Default keys belong to the read of a missing file. A write never fills them in, even when it has
// to create the file.
TEST_F(SharedFileTest, AWriteStoresMemoryAsItIsEvenWhenTheFileIsGone) {
    sPitchKeys(1) = "Z";
    HarmonyGameLevel = 12;
    modInputOutput::IOPrefs(true);
    QByteArray got = readAll(file("QRVPrefs7"));
    EXPECT_EQ(got.mid(8, 4), hex("00 00 00 0C"));
    EXPECT_EQ(got.mid(126, 3), hex("00 01 5A")) << "key 0 stays empty, key 1 is Z";
    EXPECT_EQ(sChordKeys(0), "");
}

TEST_F(SharedFileTest, ALongMelodyPathIsClippedAndLaterFieldsSurvive) {
    writeAll(file("QRVPrefs7"), richPrefs().bytes);
    modInputOutput::IOPrefs(false);
    QString longPath = "/" + QString(150, QChar(0x00E9)); // 301 bytes of UTF-8
    sSwyTriggers(0) = longPath;
    modInputOutput::IOPrefs(true);
    ResetAll();
    bInstrumentRandom.resize(75);
    EXPECT_TRUE(modInputOutput::IOPrefs(false));
    // The length is a single byte, so 255 is the most a string can hold. The slash and 127
    // two-byte letters make exactly 255, so the cut falls between characters. Storing 301 in that
    // byte unclipped would leave 45, and the fields after it would be read from the middle of the
    // path.
    EXPECT_EQ(sSwyTriggers(0).toUtf8().size(), 255);
    EXPECT_TRUE(longPath.startsWith(sSwyTriggers(0)));
    EXPECT_EQ(iSwyCurrentPitch, 9);
    EXPECT_EQ(iPaintCurSize, 3);
    EXPECT_TRUE(bPntInstruxOff);
}

TEST_F(SharedFileTest, ShorterRewriteWritesOnlyTheFields) {
    writeAll(file("QRVPrefs7"), richPrefs().bytes);
    modInputOutput::IOPrefs(false);
    // Emptying the paths saves 89 bytes (11 x 5 + 34), so leftovers of the longer file would show
    // up after the last field.
    for (int i = 0; i < 12; ++i) sSwyTriggers(i) = "";
    modInputOutput::IOPrefs(true);
    const QByteArray got = readAll(file("QRVPrefs7"));
    QFile::remove(file("QRVPrefs7"));
    modInputOutput::IOPrefs(true);
    EXPECT_EQ(got, readAll(file("QRVPrefs7"))) << "the same bytes as a first write: no old tail";
    EXPECT_LT(got.size(), richPrefs().bytes.size());
    modInputOutput::IOPrefs(false);
    EXPECT_EQ(sSwyTriggers(5), "");
    EXPECT_EQ(iPaintCurLevel, 6);
}

TEST_F(SharedFileTest, OutOfRangeSettingsAreBroughtInside) {
    PrefsFixture f = richPrefs();
    QByteArray bytes = f.bytes;
    // Fields before the pitch keys have fixed offsets; those after the strings are counted back
    // from the end, where the level, the size and one flag take the last nine bytes. A bad value
    // moves to the nearest bound, not to its default: type 7 becomes 1, though a first run has 0.
    bytes = patched(bytes, 12, hex("00 00 00 07")); // game type 7
    bytes = patched(bytes, 30, hex("00 00 01 00")); // instrument 256
    bytes = patched(bytes, 45, hex("FF FF FF FF")); // wheel top -1
    int tail = bytes.size();
    bytes = patched(bytes, tail - 9, hex("FF FF FF FD")); // level index -3
    bytes = patched(bytes, tail - 5, hex("7F FF FF FF")); // size 2^31-1
    writeAll(file("QRVPrefs7"), bytes);
    modInputOutput::IOPrefs(false);
    EXPECT_EQ(HarmonyGameType, 1);
    EXPECT_EQ(HarmonyInst, 76);
    EXPECT_EQ(iChordWheelTop, 0);
    EXPECT_EQ(iPaintCurLevel, 0);
    EXPECT_EQ(iPaintCurSize, 3);
}

// ---- damaged preferences ----

class DamagedPrefs : public SharedFileTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedPrefs, ReadsWhatIsWholeAndDefaultsTheRest) {
    const QByteArray& bytes = GetParam().bytes;
    writeAll(file("QRVPrefs7"), bytes);
    writeAll(file("QRVPrefs71"), "other player");
    // A file shorter than eight bytes also counts as having a wrong marker: it must show the
    // message and return false.
    bool markerGood = bytes.left(8) == kMarker;
    if (!markerGood) answer(1);
    // Counted before the read, so that the check below sees only the out-of-range accesses that
    // the read itself adds.
    int strays = outOfRangeCount();
    EXPECT_EQ(modInputOutput::IOPrefs(false), markerGood);
    EXPECT_EQ(boxes.size(), markerGood ? 0u : 1u);
    EXPECT_GE(HarmonyGameType, 0);
    EXPECT_LE(HarmonyGameType, 1);
    EXPECT_GE(iSwyCurrentPitch, 0);
    EXPECT_LE(iSwyCurrentPitch, 11);
    EXPECT_GE(iPaintCurLevel, 0);
    EXPECT_LE(iPaintCurLevel, 10);
    EXPECT_GE(iPaintCurSize, 0);
    EXPECT_LE(iPaintCurSize, 3);
    EXPECT_EQ(bInstrumentRandom.UBound(), 75);
    EXPECT_EQ(outOfRangeCount(), strays);
    // Row 11, column 11 is the last paint key, so it is whole exactly when the file reaches
    // boundaries[29]. A file cut anywhere earlier must give the default instead.
    if (markerGood && bytes.size() < richPrefs().bytes.size()) {
        // Keys the file does not reach are the defaults; the right-most paint key is one of them.
        EXPECT_EQ(sPaintKeys(11, 11), bytes.size() >= richPrefs().boundaries[29] ? "11.11" : ";");
    }
    // Reading must not repair or rewrite a damaged file, nor touch that of another player.
    EXPECT_EQ(readAll(file("QRVPrefs7")), bytes);
    EXPECT_EQ(readAll(file("QRVPrefs71")), "other player");
}

// richPrefs is called here outside a running test, which works because it builds only bytes and
// strings and touches none of the program's globals.
INSTANTIATE_TEST_SUITE_P(Table, DamagedPrefs,
                         ::testing::ValuesIn(damagedFiles(richPrefs().bytes, richPrefs().boundaries)), damagedName);

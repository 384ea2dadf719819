/*
 * Checks that the player list goes to and from its file unchanged and that damaged files still
 * leave a usable list. Each test puts bytes in the file or values in the global names and index,
 * calls IOPlayers with false to read or true to write, then compares the other side. After a read
 * there must be at least one name and the index must point into the list. Because names and index
 * are globals, they are reset before each test and between cases inside a test.
 */
#include "ByteBuilder.h"
#include "DamagedFiles.h"
#include "TestSupport.h"
#include "shared/modInputOutput.h"
#include "shared/modVars.h"
#include <QDir>
#include <QFile>

using namespace testsupport;
using namespace modVars;

namespace {

class PlayersTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ResetAll();
    }
    QString path() const { return prefs() + "/QRVPlayers"; }
    std::vector<QString> names() const {
        std::vector<QString> out;
        // UBound is the last index, not the count, hence <=.
        for (int i = 0; i <= sPlayerNames.UBound(); ++i) out.push_back(sPlayerNames(i));
        return out;
    }
};

// 17 bytes: index 0, last index 0, the length byte 8 and eight letters.
const QByteArray kDefault = hex("00000000 00000000 08") + "Player 1";

// The file starts with the current index and the last index, four bytes each, so 2 there means
// three names. Length bytes then stand at 8, 12 and 18. The ë takes two bytes in UTF-8, so the
// third name is four bytes long and the file 23.
QByteArray threePlayers() {
    return ByteBuilder().i32(2).i32(2).str("Ann").str(" Bob ").str(QString::fromUtf8("Zoë").toUtf8()).b;
}

} // namespace

TEST_F(PlayersTest, FirstRunMakesTheSeventeenByteList) {
    modInputOutput::IOPlayers(false);
    EXPECT_EQ(readAll(path()), kDefault);
    EXPECT_EQ(names(), std::vector<QString>{"Player 1"});
    EXPECT_EQ(iCurrentPlayer, 0);
}

TEST_F(PlayersTest, ReadsAndWritesNamesAndIndex) {
    writeAll(path(), threePlayers());
    modInputOutput::IOPlayers(false);
    EXPECT_EQ(names(), (std::vector<QString>{"Ann", " Bob ", QString::fromUtf8("Zoë")}));
    EXPECT_EQ(iCurrentPlayer, 2);
    modInputOutput::IOPlayers(true);
    EXPECT_EQ(readAll(path()), threePlayers());
}

TEST_F(PlayersTest, AShorterListWritesOnlyItsNames) {
    writeAll(path(), threePlayers());
    sPlayerNames.resize(0);
    sPlayerNames(0) = "X";
    iCurrentPlayer = 0;
    modInputOutput::IOPlayers(true);
    // One name is left, so the whole file is 10 bytes.
    EXPECT_EQ(readAll(path()), hex("00000000 00000000 01 58")) << "no tail of the longer list is kept";
    modInputOutput::IOPlayers(false);
    EXPECT_EQ(names(), std::vector<QString>{"X"});
}

// A length byte allows 255, but é takes two bytes, so a cut at 255 would split one. 254 bytes hold
// 127 whole characters, and the stored length must match the cut text or the next name would be
// read from the wrong place.
TEST_F(PlayersTest, ALongNameIsClippedAtACharacterAndTheNextNameSurvives) {
    sPlayerNames.resize(1);
    sPlayerNames(0) = QString(200, QChar(0x00E9)); // 400 bytes of UTF-8
    sPlayerNames(1) = "Next";
    iCurrentPlayer = 1;
    modInputOutput::IOPlayers(true);
    QByteArray got = readAll(path());
    // Where char is signed, 254 would compare as -2 without the cast.
    EXPECT_EQ(static_cast<unsigned char>(got[8]), 254);
    EXPECT_EQ(got.mid(9 + 254), hex("04") + "Next");
    modInputOutput::IOPlayers(false);
    EXPECT_EQ(sPlayerNames(0), QString(127, QChar(0x00E9)));
    EXPECT_EQ(sPlayerNames(1), "Next");
}

// ---- damaged player lists ----

struct PlayersExpect {
    std::vector<QString> names;
    int current;
};

class DamagedPlayers : public PlayersTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedPlayers, GiveTheDefaultListOrTheWholeNames) {
    writeAll(path(), GetParam().bytes);
    // An unrelated file beside the list, to show that reading damage touches nothing else.
    writeAll(prefs() + "/QRVPrefs71", "keep");
    modInputOutput::IOPlayers(false);
    ASSERT_GE(sPlayerNames.UBound(), 0);
    EXPECT_GE(iCurrentPlayer, 0);
    EXPECT_LE(iCurrentPlayer, sPlayerNames.UBound());
    std::vector<QString> good{"Ann", " Bob ", QString::fromUtf8("Zoë")};
    std::vector<QString> got = names();
    bool isDefault = got == std::vector<QString>{"Player 1"} && iCurrentPlayer == 0;
    // The size test must come first: std::equal with three iterators would run past the end of
    // good if got were longer.
    bool isPrefix = got.size() <= good.size() && std::equal(got.begin(), got.end(), good.begin());
    // rfind with position 0 tests whether the name starts with "noise". Such bytes may happen to
    // form other names, so only the range checks above bind them.
    EXPECT_TRUE(isDefault || isPrefix || GetParam().name.rfind("noise", 0) == 0);
    EXPECT_EQ(readAll(path()), GetParam().bytes) << "reading never rewrites the list";
    // The list and the preferences file, with no backup or temporary file left over.
    EXPECT_EQ(QDir(prefs()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(readAll(prefs() + "/QRVPrefs71"), "keep");
}

// The offsets 4, 8, 12, 18 and 19 are field edges: the last index, the three length bytes and the
// start of the third name. The value at offset 4 is a last index, so adding one to 7F FF FF FF for
// a count would overflow an int.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedPlayers,
    ::testing::ValuesIn(damagedFiles(threePlayers(), {4, 8, 12, 18, 19},
                                     {{"count_2pow31_minus_1", patched(threePlayers(), 4, hex("7F FF FF FF"))},
                                      {"count_minus_2", patched(threePlayers(), 4, hex("FF FF FF FE"))},
                                      {"count_minus_1", patched(threePlayers(), 4, hex("FF FF FF FF"))},
                                      {"index_minus_5", patched(threePlayers(), 0, hex("FF FF FF FB"))},
                                      {"index_past_list", patched(threePlayers(), 0, hex("00 00 00 03"))},
                                      {"name_longer_than_file", patched(threePlayers(), 8, hex("FF"))}})),
    damagedName);

// A bad index alone costs only the index: the names stay and it becomes 0. When the third name is
// cut, the two whole ones are kept, and the index 2 now points past them, so it becomes 0 as well.
// A bad count gives the default list.
TEST_F(PlayersTest, SpecificDamageGivesTheDocumentedResult) {
    struct Case {
        const char* name;
        QByteArray bytes;
        PlayersExpect want;
    } cases[] = {
        {"huge count", patched(threePlayers(), 4, hex("7F FF FF FF")), {{"Player 1"}, 0}},
        {"index -5", patched(threePlayers(), 0, hex("FF FF FF FB")), {{"Ann", " Bob ", QString::fromUtf8("Zoë")}, 0}},
        {"empty", QByteArray(), {{"Player 1"}, 0}},
        {"third name cut", threePlayers().left(threePlayers().size() - 1), {{"Ann", " Bob "}, 0}},
        {"count -1", patched(threePlayers(), 4, hex("FF FF FF FF")), {{"Player 1"}, 0}},
    };
    for (auto& c : cases) {
        ResetAll();
        writeAll(path(), c.bytes);
        modInputOutput::IOPlayers(false);
        EXPECT_EQ(names(), c.want.names) << c.name;
        EXPECT_EQ(iCurrentPlayer, c.want.current) << c.name;
    }
}

// A count damaged upwards over a file with a 2 GiB hole, whose zero bytes would all read as
// empty names: no list is that long, so it reads as the default list instead of filling
// memory with a billion names. The longest list there can be still reads whole.
TEST_F(PlayersTest, ACountPastTheLongestListReadsAsTheDefault) {
    // The value is a last index, so kMaxPlayers stands for one name more than allowed, and
    // 0x3FFFFFFF for 2 to the power 30 names.
    for (int last : {0x3FFFFFFF, modInputOutput::kMaxPlayers}) {
        ResetAll();
        writeAll(path(), patched(threePlayers(), 4, ByteBuilder().i32(last).b));
        // The 64-bit type is needed because 2 << 30 does not fit in an int.
        ASSERT_TRUE(QFile(path()).resize(qint64(2) << 30));
        modInputOutput::IOPlayers(false);
        EXPECT_EQ(names(), std::vector<QString>{"Player 1"}) << last;
        EXPECT_EQ(iCurrentPlayer, 0);
    }
    // One less is exactly kMaxPlayers names, the longest list that is accepted.
    writeAll(path(), patched(threePlayers(), 4, ByteBuilder().i32(modInputOutput::kMaxPlayers - 1).b));
    ASSERT_TRUE(QFile(path()).resize(qint64(2) << 30));
    modInputOutput::IOPlayers(false);
    ASSERT_EQ(sPlayerNames.UBound() + 1, modInputOutput::kMaxPlayers);
    EXPECT_EQ(sPlayerNames(2), QString::fromUtf8("Zoë"));
    // From here on the names come from the zero bytes, each read as a length of 0.
    EXPECT_EQ(sPlayerNames(3), "");
    EXPECT_EQ(iCurrentPlayer, 2);
}

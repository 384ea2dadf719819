// The results window on hand-made benchmark files: titles and captions per view, the refusal
// of a kind without benchmarks, Snapshot, Cumulative and Everything, bar geometry and scales,
// the drop-down and the games number, the columns, damaged files, reopening and the ways out.
#include "BenchmarkFixture.h"
#include "interval/frmHTestScores.h"
#include "interval/mnuHTestScores.h"
#include "shared/ByteBuilder.h"
#include "shared/modLookupsMusic.h"
#include <QFile>

using namespace testsupport;

namespace {

struct Rec {
    const char* date;
    int games;
    std::array<int, 12> counts;
};
std::array<int, 12> all(int v) {
    std::array<int, 12> a;
    a.fill(v);
    return a;
}
std::array<int, 12> with(int base, int cls, int v) {
    std::array<int, 12> a = all(base);
    a[size_t(cls)] = v;
    return a;
}

class BenchmarkResults : public BenchmarkPlay {
protected:
    frmHTestScores* res = nullptr;

    QByteArray fileBytes(std::initializer_list<Rec> recs, int count = -1) {
        ByteBuilder b;
        b.str("Somebody").i32(count >= 0 ? count : int(recs.size()));
        for (const Rec& r : recs) {
            b.str(r.date).i32(r.games);
            for (int c : r.counts) b.i32(c);
        }
        return b;
    }
    void put(int kind, const QByteArray& bytes) {
        writeAll(prefs() + "/QRVHarmonyBench" + QString::number(kind), bytes);
    }
    void put(int kind, std::initializer_list<Rec> recs) { put(kind, fileBytes(recs)); }
    frmHTestScores* openResults() {
        res = frmHTestScores::instance();
        return res;
    }
    static plat::MenuItem* mark(const char* name) { return mnuHTestScores()->item(QString::fromLatin1(name)); }
    bool cmd(const char* name) { return res->triggerMenu(QString::fromLatin1(name)); }
    std::vector<QString> scale(plat::ControlArray<plat::Label>& a) {
        std::vector<QString> s;
        for (int i = 0; i < 4; ++i) s.push_back(a(i)->Text);
        return s;
    }
    // Every bar's top and height, and the scale texts: what a redraw changes.
    std::string charts() {
        std::string s;
        for (int k = 0; k < 12; ++k)
            s += std::to_string(res->recPreBar(k)->Top) + "/" + std::to_string(res->recPreBar(k)->Height) + " " +
                 std::to_string(res->recBotBar(k)->Top) + "/" + std::to_string(res->recBotBar(k)->Height) +
                 (res->recBotBar(k)->Visible ? "v " : "h ");
        for (int i = 0; i < 4; ++i)
            s += res->txtScaleTop(i)->Text.get().toStdString() + "," + res->txtScaleBot(i)->Text.get().toStdString() +
                 " ";
        return s + res->txtGamesPlayed->Text.get().toStdString();
    }
};

TEST_F(BenchmarkResults, OpensAtTheLowestKindWithABenchmarkInSnapshot) {
    put(3, {{"02/02/26", 5, all(2)}});
    put(0, {{"01/01/26", 1, all(1)}});
    openResults();
    EXPECT_EQ(res->ReportType(), 0);
    EXPECT_EQ(res->Title(), "Interval Boxlift Results - Two Notes");
    EXPECT_TRUE(mark("mnuSnap")->Checked());
    EXPECT_FALSE(mark("mnuCume")->Checked());
    EXPECT_EQ(res->BackColor, modVars::BC);
    EXPECT_EQ(res->txtPretestDate->Text.get(), "01/01/26");

    // Titles and captions per view: short interval names for kinds 0 and 2, solfege otherwise.
    put(2, {{"03/03/26", 0, all(0)}});
    put(4, {{"04/04/26", 0, all(0)}});
    const struct {
        int view;
        const char* item;
        const char* name;
        bool solfege;
    } views[] = {
        {3, "mnuOneA", "One Note Advanced", true}, {2, "mnuTwoA", "Two Notes Advanced", false},
        {4, "mnuDouble", "Double Notes", true},    {6, "mnuEverything", "Everything", true},
        {0, "mnuTwo", "Two Notes", false},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        cmd(v.item);
        EXPECT_EQ(res->ReportType(), v.view);
        EXPECT_EQ(res->Title(), QStringLiteral("Interval Boxlift Results - ") + v.name);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(res->txtNoteName(i)->Text.get(), modLookups::DegreeLabel(i, v.solfege, true)) << i;
    }
    EXPECT_EQ(res->txtNoteName(0)->Text.get(), "P8");
    EXPECT_EQ(res->txtNoteName(11)->Text.get(), "M7");
    EXPECT_EQ(res->txtTitle(0)->Text.get(), "Initial Benchmark");
    EXPECT_EQ(res->txtTitle(1)->Text.get(), "Other Benchmarks");
    EXPECT_EQ(res->txtTitle(2)->Text.get(), "Number of Games Played at Benchmark");
}

TEST_F(BenchmarkResults, AKindWithoutAWholeBenchmarkIsRefusedAndNothingChanges) {
    put(0, {{"01/01/26", 1, all(2)}, {"01/09/26", 4, all(3)}});
    Rec one{"05/05/26", 9, all(1)};
    const QByteArray whole = fileBytes({one});
    put(2, whole.left(whole.size() - 1)); // its only record is cut: no benchmark
    openResults();
    cmd("mnuCume");
    const std::string before = charts();
    const QString title = res->Title();
    for (const char* item : {"mnuOne", "mnuTwoA", "mnuDoubleA"}) {
        SCOPED_TRACE(item);
        answer(1);
        cmd(item);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, "You have not completed any benchmarks for that game.");
        EXPECT_EQ(boxes.back().code, 0);
        EXPECT_EQ(boxes.back().title, "");
        EXPECT_EQ(res->ReportType(), 0);
        EXPECT_EQ(res->Title(), title);
        EXPECT_TRUE(mark("mnuCume")->Checked());
        EXPECT_FALSE(mark("mnuSnap")->Checked());
        EXPECT_EQ(charts(), before);
    }
}

TEST_F(BenchmarkResults, ViewMarksAndTheEverythingMessage) {
    put(0, {{"01/01/26", 1, all(1)}, {"01/02/26", 2, all(2)}, {"01/03/26", 3, all(3)}});
    put(4, {{"01/04/26", 4, all(4)}, {"01/05/26", 5, all(5)}});
    openResults();
    const std::string snapshot = charts();
    cmd("mnuSnap");
    EXPECT_EQ(charts(), snapshot) << "Snapshot while in Snapshot does nothing";
    cmd("mnuCume");
    EXPECT_TRUE(mark("mnuCume")->Checked());
    EXPECT_FALSE(mark("mnuSnap")->Checked());
    EXPECT_NE(charts(), snapshot);
    const std::string cumulative = charts();
    cmd("mnuCume");
    EXPECT_EQ(charts(), cumulative);

    cmd("mnuEverything");
    EXPECT_TRUE(mark("mnuCume")->Checked());
    EXPECT_FALSE(mark("mnuSnap")->Checked());
    EXPECT_FALSE(res->drpPostDate->Visible);
    const std::string everything = charts();
    cmd("mnuSnap");
    EXPECT_TRUE(mark("mnuCume")->Checked()) << "Everything stays cumulative, silently";
    EXPECT_EQ(charts(), everything);
    EXPECT_TRUE(boxes.empty());
    answer(1);
    cmd("mnuCume");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Showing everything is automatically cumulative.");

    // Back to a kind: it keeps Cumulative, with its dates again and the latest selected.
    cmd("mnuDouble");
    EXPECT_TRUE(mark("mnuCume")->Checked());
    EXPECT_TRUE(res->drpPostDate->Visible);
    EXPECT_EQ(res->drpPostDate->ListCount(), 1);
    EXPECT_EQ(res->drpPostDate->ListIndex(), 0);
    EXPECT_EQ(res->Title(), "Interval Boxlift Results - Double Notes");
    cmd("mnuSnap");
    EXPECT_TRUE(mark("mnuSnap")->Checked());
}

// A snapshot, an earlier record, cumulative, a kind with one record and everything: each bar is
// 212 x count / the chart's maximum in double precision, truncated last; the scale labels read
// max - i * (max div 4); the games box shows the games of the records in view.
TEST_F(BenchmarkResults, BarsScalesAndGamesInEachView) {
    put(0, {{"01/01/26", 3, with(0, 4, 5)}, {"02/01/26", 6, with(1, 4, 2)}, {"03/01/26", 8, with(2, 4, 3)}});
    put(4, {{"04/01/26", 20, with(0, 4, 7)}});
    openResults();
    // Snapshot of the latest (record 3).
    EXPECT_EQ(res->drpPostDate->ListCount(), 2);
    EXPECT_EQ(res->drpPostDate->ListIndex(), 1);
    EXPECT_EQ(res->drpPostDate->List(0), "02/01/26");
    EXPECT_EQ(res->drpPostDate->List(1), "03/01/26");
    EXPECT_EQ(res->recBotBar(4)->Height.get(), 127);
    EXPECT_EQ(res->recBotBar(4)->Top.get(), 372);
    EXPECT_EQ(scale(res->txtScaleBot), (std::vector<QString>{"5", "4", "3", "2"}));
    EXPECT_EQ(res->recPreBar(4)->Height.get(), 212) << "5 of 5";
    EXPECT_EQ(res->recPreBar(4)->Top.get(), 14);
    EXPECT_EQ(res->recPreBar(0)->Height.get(), 0);
    EXPECT_EQ(res->recPreBar(0)->Top.get(), 226) << "a count of 0 stands on the base line";
    EXPECT_EQ(res->txtGamesPlayed->Text.get(), "8");
    // The earlier entry redraws at once.
    res->drpPostDate->setListIndex(0);
    EXPECT_EQ(res->recBotBar(4)->Height.get(), 84); // 212 x 2 / 5 = 84.8
    EXPECT_EQ(res->txtGamesPlayed->Text.get(), "6");
    // Cumulative up to record 3: records 2 and 3 summed, maximum 10.
    res->drpPostDate->setListIndex(1);
    cmd("mnuCume");
    EXPECT_EQ(scale(res->txtScaleBot), (std::vector<QString>{"10", "8", "6", "4"}));
    EXPECT_EQ(res->recBotBar(4)->Height.get(), 106); // 212 x 5 / 10
    EXPECT_EQ(res->recBotBar(0)->Height.get(), 63);  // 212 x 3 / 10 = 63.6
    // One record of kind 4: the lower chart is hidden, the games are record 1's.
    cmd("mnuDouble");
    EXPECT_EQ(scale(res->txtScaleTop), (std::vector<QString>{"10", "8", "6", "4"}));
    EXPECT_EQ(res->recPreBar(4)->Height.get(), 148); // 212 x 7 / 10 = 148.4
    EXPECT_FALSE(res->drpPostDate->Visible);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(res->txtScaleBot(i)->Visible);
        EXPECT_FALSE(res->linPost(i)->Visible);
    }
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(res->recBotBar(k)->Visible);
    EXPECT_EQ(res->txtGamesPlayed->Text.get(), "20");
    // Everything: kinds 0 and 4 above (15), kind 0's later ones below (5 + 5); the games of
    // each kind's last record summed.
    cmd("mnuEverything");
    EXPECT_EQ(scale(res->txtScaleTop), (std::vector<QString>{"15", "12", "9", "6"}));
    EXPECT_EQ(scale(res->txtScaleBot), (std::vector<QString>{"10", "8", "6", "4"}));
    EXPECT_EQ(res->recPreBar(4)->Height.get(), 169); // 212 x 12 / 15 = 169.6
    EXPECT_EQ(res->txtGamesPlayed->Text.get(), "28");
    EXPECT_TRUE(res->recBotBar(4)->Visible);
    EXPECT_FALSE(res->drpPostDate->Visible);

    put(1, {{"05/01/26", 0, all(0)}});
    put(2, {{"06/01/26", 0, all(0)}});
    cmd("mnuEverything");
    EXPECT_EQ(scale(res->txtScaleTop), (std::vector<QString>{"25", "19", "13", "7"}));
}

TEST_F(BenchmarkResults, EverythingWithoutLaterBenchmarksShowsTheUpperChartAlone) {
    put(0, {{"01/01/26", 1, all(5)}});
    put(5, {{"01/02/26", 2, all(10)}});
    openResults();
    EXPECT_FALSE(res->recBotBar(0)->Visible);
    cmd("mnuEverything");
    EXPECT_FALSE(res->recBotBar(0)->Visible);
    EXPECT_FALSE(res->txtScaleBot(0)->Visible);
    EXPECT_EQ(scale(res->txtScaleTop), (std::vector<QString>{"15", "12", "9", "6"}));
    EXPECT_EQ(res->recPreBar(3)->Height.get(), 212);
    EXPECT_EQ(res->txtGamesPlayed->Text.get(), "3");
}

// Column c holds the bar, the tile and the caption of one interval: the octave at the left,
// then one to eleven semitones; the bars are black for the black keys above C.
TEST_F(BenchmarkResults, EachColumnShowsOneIntervalWithTheOctaveAtTheLeft) {
    put(0, {{"01/01/26", 1, all(1)}, {"02/01/26", 1, all(1)}});
    openResults();
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const int semitones = k + 1;
        const int left = res->recPreBar(k)->Left;
        EXPECT_EQ(res->recBotBar(k)->Left.get(), left);
        EXPECT_EQ(res->cnvLabels(k)->Left.get(), left - 1);
        EXPECT_EQ(res->cnvLabels(k)->Backdrop.get(),
                  pictureByName(QStringLiteral("imgInt%1").arg(k, 2, 10, QLatin1Char('0'))));
        const plat::Label* caption = res->txtNoteName(semitones % 12);
        EXPECT_LE(caption->Left, left);
        EXPECT_GE(caption->Left + caption->Width, left + 30) << "the caption spans its bar";
        const bool blackKey = semitones == 1 || semitones == 3 || semitones == 6 || semitones == 8 || semitones == 10;
        EXPECT_EQ(res->recPreBar(k)->FillColor.get(), blackKey ? QColor(0, 0, 0) : QColor(255, 255, 255));
        EXPECT_EQ(res->recBotBar(k)->FillColor.get(), res->recPreBar(k)->FillColor.get());
    }
    EXPECT_EQ(res->recPreBar(11)->Left.get(), 228) << "the octave at the left";
    for (int k = 0; k < 11; ++k) EXPECT_EQ(res->recPreBar(k)->Left.get(), 270 + 42 * k);
    EXPECT_EQ(res->linBot(0)->Y1.get(), 226);
    EXPECT_EQ(res->linBot(1)->Y1.get(), 499);
}

// Files this program did not leave whole draw what they hold, without reading past it.
TEST_F(BenchmarkResults, DamagedFilesDrawWhatTheyHold) {
    const Rec r1{"01/01/26", 2, all(3)}, r2{"02/01/26", 4, all(4)};
    const QByteArray two = fileBytes({r1, r2});
    const struct {
        const char* name;
        QByteArray bytes;
        int entries;
        const char* games;
    } cases[] = {
        {"over-counted", fileBytes({r1, r2}, 9), 1, "4"},
        {"a torn second record", two.left(two.size() - 5), 0, "2"},
        {"a huge count", fileBytes({r1, r2}, 0x7FFFFFFF), 1, "4"},
        {"counts past the maximum", fileBytes({r1, {"02/01/26", -7, all(999)}}), 1, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(0, c.bytes);
        openResults();
        EXPECT_EQ(res->drpPostDate->ListCount(), c.entries);
        EXPECT_EQ(res->txtGamesPlayed->Text.get(), c.games);
        for (int k = 0; k < 12; ++k) {
            EXPECT_GE(res->recBotBar(k)->Height.get(), 0);
            EXPECT_LE(res->recBotBar(k)->Height.get(), 212);
        }
        cmd("mnuEverything");
        res->Close();
        plat::Clock::advance(1);
    }
    // A file removed since start-up, and one that is cut in its header: refused, no crash.
    put(0, fileBytes({r1}));
    openResults();
    QFile::remove(prefs() + "/QRVHarmonyBench4");
    put(5, QByteArray("\x08Some", 5));
    for (const char* item : {"mnuDouble", "mnuDoubleA"}) {
        answer(1);
        cmd(item);
    }
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(res->ReportType(), 0);
    cmd("mnuEverything");
    EXPECT_EQ(scale(res->txtScaleTop), (std::vector<QString>{"5", "4", "3", "2"}));
}

TEST_F(BenchmarkResults, EveryOpeningStartsAgainWithTheSameMenuBar) {
    put(1, {{"01/01/26", 1, all(1)}, {"01/02/26", 1, all(2)}});
    put(0, {{"01/03/26", 1, all(1)}});
    openResults();
    plat::MenuBar* bar = res->menuBar();
    cmd("mnuOne");
    cmd("mnuCume");
    cmd("mnuQuit");
    EXPECT_EQ(frmHTestScores::existing(), nullptr);
    ASSERT_NE(frmHarmonicTest::existing(), nullptr) << "a fresh benchmark window";
    EXPECT_TRUE(frmHarmonicTest::existing()->Visible());
    plat::Clock::advance(1);

    modVars::iNumBenchH(0) = 1; // as start-up would have read the file
    frmHarmonicTest::existing()->triggerMenu(QStringLiteral("mnuScores"));
    openResults();
    EXPECT_EQ(res->menuBar(), bar);
    EXPECT_EQ(res->ReportType(), 0);
    EXPECT_TRUE(mark("mnuSnap")->Checked());
    EXPECT_FALSE(mark("mnuCume")->Checked());
    EXPECT_EQ(bar->menus().size(), 2u) << "nothing built twice";
    EXPECT_EQ(bar->menus()[0]->children().size(), 11u);
    EXPECT_EQ(bar->item(QStringLiteral("mnuDiv"), 1), nullptr);

    cmd("mnuQuitGame");
    EXPECT_EQ(frmHTestScores::existing(), nullptr);
    ASSERT_NE(frmHarmonicGame::existing(), nullptr);
    EXPECT_TRUE(frmHarmonicGame::existing()->Visible());
    frmHarmonicGame::existing()->Close();
    plat::Clock::advance(1);

    openResults();
    res->widget()->close();
    EXPECT_EQ(frmHTestScores::existing(), nullptr);
    EXPECT_NE(frmHarmonicTest::existing(), nullptr) << "a close request goes back to benchmarking";
}

// The largest count one benchmark of a kind gives an interval class: ten for the two kinds of
// double notes, five for the others.
TEST(BenchmarkResultsRules, TheLargestCountPerClass) {
    const int expected[] = {5, 5, 5, 5, 10, 10};
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(htest::maxPerClass(kind), expected[kind]) << kind;
}

} // namespace

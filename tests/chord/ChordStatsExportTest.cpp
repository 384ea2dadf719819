// The export against a hand-written file, a cancelled and a failed save, the progress dialog
// of the calculations and the export, and a damaged statistics file read from disk.
#include "ChordStatsFixture.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/SaveDialog.h"
#include "shared/ByteBuilder.h"
#include "shared/modInputOutputGames.h"
#include <QDir>
#include <cmath>

using namespace chordtest;

namespace {

// Runs the statistics export and the calculations behind it, with a scripted save dialog in place
// of the real one, and compares the files, message boxes and progress dialog that result. A test
// sets the records, opens the window, chooses the path the save dialog will return and then
// exports by the button or by calling EggsPort. The last test writes a damaged statistics file to
// disk and takes it through loading, display and export.
class ChordStatsExport : public ChordStatsTest {
protected:
    std::vector<plat::SaveDialogCall> saves;
    void choose(const QString& path) {
        // The path is captured by value because the responder is called after choose() has
        // returned. An empty path stands for a cancelled dialog.
        plat::setSaveDialogResponder([this, path](const plat::SaveDialogCall& c) {
            saves.push_back(c);
            return path;
        });
    }
    QString onDesktop(const QString& name) const { return QDir(desktop()).filePath(name); }
    // Null until the first calculation has made the dialog.
    dlgChordStatsLoading* progress() const { return dlgChordStatsLoading::existing(); }
};

TEST_F(ChordStatsExport, EveryRecordWhateverTheRangeWithBothCodeTables) {
    // Looked up instead of written as a number, so that the row is certain to be classed as height
    // only, code 2 in the file.
    const int height = answerWith(4, chordstats::HeightOnly);
    // A record is day, hour, score, distance and hops, so 13.5 becomes 13:30 and 8 + 5 / 60
    // becomes 08:05. The third number of a hop goes into the NumberofChords column.
    setRecords({{kPlayDay, 13.5, 1234, 31, {{1, {4, height, 3}}, {49, {4, 4, 2}}}},
                {kPlayDay + 1, 8 + 5 / 60.0, 0, 12, {{50, {1, 1, 1}}}}});
    open();
    // Only the second day is selected, yet the rows of both days are expected in the file.
    range(1, 1);
    const QString path = onDesktop("ChordStats.csv");
    testsupport::writeAll(path, "an older, longer export that is replaced whole\n");
    choose(path);
    answer(1);
    testsupport::click(w, w->cmdExport, 10, 10);

    QString expected = "DateTime,Score,Distance,NumberofChords,ChordPlayed,ChordAnswered,ResponseType\n";
    expected += QString("06/19/2024 13:30,1234,31,3,4,%1,2\n").arg(height);
    for (int s = 1; s < 50; ++s) expected += "06/19/2024 13:30,1234,31,2,4,4,0\n";
    for (int s = 0; s < 50; ++s) expected += "06/20/2024 08:05,0,12,1,1,1,0\n";
    expected +=
        "Response codes\n0,correct answer\n1,chroma\n2,height only\n3,structure only\n"
        "4,height and structure\n5,incorrect answer\n"
        "Chord codes\n0,C E G\n1,C F A\n2,B D G\n3,A C F\n";
    const QByteArray written = testsupport::readAll(path);
    EXPECT_EQ(QString::fromUtf8(written), expected);
    // Two games give 100 rows. The header, the two table titles and six response codes make 9
    // lines, and the chord table runs from 0 to the highest level, 3, which makes 4 more.
    EXPECT_EQ(written.count('\n'), 50 * 2 + 3 + 10);

    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].filter, "");
    EXPECT_EQ(saves[0].proposedName, "ChordStats.csv");
    EXPECT_EQ(saves[0].folder, desktop());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Statistics have been exported to \nChordStats.csv.");
    EXPECT_EQ(boxes[0].title, "");
    EXPECT_EQ(progress()->recProgress->Width.get(), 281);
    EXPECT_FALSE(progress()->Visible());
    EXPECT_EQ(plat::Window::active(), w) << "the keyboard is back with the statistics";
    EXPECT_EQ(w->drpDateBound(0)->ListIndex(), 1) << "the range stays as it was";
}

TEST_F(ChordStatsExport, ACancelledSaveWritesAndShowsNothing) {
    setRecords(dailyGames(3));
    open();
    // An odd width as a marker: any use of the progress bar would change it.
    progress()->recProgress->Width = 50;
    choose(QString());
    w->EggsPort();
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_TRUE(boxes.empty());
    // Hidden files are included so that a leftover temporary file, whose name begins with a dot,
    // would be found.
    EXPECT_TRUE(QDir(desktop()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(progress()->recProgress->Width.get(), 50) << "the progress dialog was not used";
    EXPECT_FALSE(progress()->Visible());
}

TEST_F(ChordStatsExport, AFailedWriteSaysSoAndLeavesTheOldFile) {
    setRecords(dailyGames(2));
    open();
    struct {
        const char* what;
        QString path;
    } cases[] = {
        {"no such folder", onDesktop("gone/ChordStats.csv")},
        {"the old file stays", onDesktop("Kept.csv")},
    };
    testsupport::writeAll(onDesktop("Kept.csv"), "old\n");
    QDir(desktop()).mkdir(".Kept.csv.new"); // the temporary file cannot be made
    // One case fails because the folder is missing, the other because a directory occupies the
    // temporary file's name. As the export writes there first, the existing file is never opened
    // for the failed write.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        choose(c.path);
        answer(1);
        w->EggsPort();
        ASSERT_EQ(boxes.size(), 1u) << "a failure and no success";
        EXPECT_TRUE(boxes[0].text.startsWith("The statistics could not be exported to"));
        EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(c.path)));
        EXPECT_EQ(boxes[0].code, 16);
        EXPECT_FALSE(progress()->Visible());
    }
    EXPECT_EQ(testsupport::readAll(onDesktop("Kept.csv")), "old\n");
    // A failed export must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(onDesktop("gone")));
}

TEST_F(ChordStatsExport, CalculationsShowTheirProgressOverTheWindowsCorner) {
    setRecords(dailyGames(7));
    open();
    // The first calculation makes the dialog, leaves its designed bar and hides it.
    ASSERT_NE(progress(), nullptr);
    EXPECT_FALSE(progress()->Visible());
    EXPECT_EQ(progress()->recProgress->Width.get(), 77);
    EXPECT_EQ(progress()->Title(), "Loading Stats");

    // Moved away from the window first, so the position checks pass only if each calculation
    // brings the dialog back to the window's corner.
    progress()->setLeft(400);
    w->setLeft(30);
    w->setTop(40);
    struct {
        int from, to, width;
    } cases[] = {{0, 6, 281}, {2, 4, 281 * 3 / 7}, {6, 6, 281 / 7}};
    for (const auto& c : cases) {
        range(c.from, c.to);
        EXPECT_EQ(progress()->recProgress->Width.get(), c.width) << c.from << ".." << c.to;
        EXPECT_EQ(progress()->Left(), w->Left());
        EXPECT_EQ(progress()->Top(), w->Top());
        EXPECT_FALSE(progress()->Visible());
        EXPECT_EQ(plat::Window::active(), w) << "the keyboard is back with the statistics";
    }
    // Show exact calculates again, Fixed lays the bars out again: the keyboard stays too, so
    // Return then closes the window.
    for (plat::Control* c :
         {static_cast<plat::Control*>(w->chkShowCorrect), static_cast<plat::Control*>(w->optBarWidth(1))}) {
        testsupport::click(w, c, 10, 10);
        EXPECT_EQ(plat::Window::active(), w) << c->Name().toStdString();
    }
    progress()->Event_CloseRequest();
    EXPECT_FALSE(progress()->isClosed()) << "the progress dialog is never closed";
}

// A statistics file as the game writes it, with a third record damaged: ids that are no number,
// negative or past the table, a level past the last chord and one that is no whole number.
TEST_F(ChordStatsExport, ADamagedStatisticsFileNeverCrashes) {
    // Writes one record as three leading values and three rows of 50: chord played, chord answered
    // and level.
    auto record = [](testsupport::ByteBuilder& b, double date, double score, double distance, auto hop) {
        b.dbl(date).dbl(score).dbl(distance);
        for (int row = 1; row <= 3; ++row)
            for (int s = 0; s < 50; ++s) b.dbl(hop(row, s));
    };
    testsupport::ByteBuilder b;
    record(b, 0, 0, 0, [](int, int) { return 0.0; });
    record(b, kPlayDay * kDay, 120, 10, [](int row, int) { return row == 3 ? 9.0 : 4.0; });
    const double nan = std::nan("");
    // Hops 0 to 3 have an unusable chord played and hop 5 an unusable answer, which makes five
    // that name no chord. Hops 6 and 7 have levels past the end but usable chords, and 4.7 is read
    // as chord 4.
    record(b, (kPlayDay + 1) * kDay, nan, 1e300, [nan](int row, int s) {
        if (row == 1 && s == 0) return nan;
        if (row == 1 && s == 1) return -5.0;
        if (row == 1 && s == 2) return 80.0;
        if (row == 1 && s == 3) return 1e300;
        if (row == 2 && s == 5) return nan;
        if (row == 3 && s == 6) return 1e300;
        if (row == 3 && s == 7) return 500.0;
        return row == 3 ? 9.0 : 4.7;
    });
    testsupport::writeAll(plat::Folders::prefFile("QRVVaulterStats"), b);
    ASSERT_TRUE(modInputOutput::IOChordScores(false, true));
    // The upper bound is 2 because the zero record keeps index 0 ahead of the two games.
    ASSERT_EQ(modScores::dChordStats.UBound(1), 2);

    open();
    EXPECT_EQ(w->drpDateBound(0)->ListCount(), 2) << "the zero record is no play day";
    EXPECT_EQ(w->iRecQty, 75) << "levels past the last chord count as chord 74";
    ASSERT_EQ(w->ChordErrors.size(), 75u);
    EXPECT_EQ(w->ChordErrors[4][chordstats::Exact], 50 + 45) << "the five hops naming no chord are left out";
    range(1, 1);
    // The only score of that day is not a number, so the label stays empty.
    EXPECT_EQ(w->lblHighestScore->Text.get(), "");
    range(0, 1);
    answer(1); // nothing confused: the message
    // Bar 5 is chord 4. An unreadable answer must not count as a confusion, so the message is due.
    clickBar(5);
    EXPECT_EQ(boxes.size(), 1u);
    answer(1);
    choose(onDesktop("ChordStats.csv"));
    w->EggsPort();
    const QStringList lines =
        QString::fromUtf8(testsupport::readAll(onDesktop("ChordStats.csv"))).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 50 * 2 + 74 + 10) << "chord lines stop at 74; the zero record writes none";
    EXPECT_EQ(lines[51], plat::Date((kPlayDay + 1) * kDay).ShortDate() + " 00:00,0,0,9,-1,4,5");
    EXPECT_TRUE(lines.last().startsWith("74,"));
}

} // namespace

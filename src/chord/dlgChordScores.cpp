// The chord game's high scores: the ten best games with their dates, scores and distances,
// and the chord of the player's level twice beneath them. It closes on a release inside OK.
#include "chord/dlgChordScores.h"
#include "chord/ChordRules.h"
#include "chord/ChordStatsRules.h"
#include "chord/frmLilyvault.h"
#include "platform/DateTime.h"
#include "platform/DesignTable.h"
#include "platform/Format.h"
#include "shared/modLookups.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include <cmath>

namespace {

using Win = dlgChordScores;
// A new kind of clickable row needs a value here and a branch in bindEvents; a row without an
// event stays passive.
enum class Events { None, OK };
using Row = plat::DesignRow<Win, Events>;
// Relies on the Row alias above and is undefined again after the table, so the short name does not
// reach the code below it.
#define NAMED(member) PLAT_MEMBER(Row, member)

// clang-format off
const Row kDesign[] = {
    {NAMED(lblHeading), .index = 0, .geometry = {20, 14, 74, 20}, .text = "Date", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center},
    {NAMED(lblHeading), .index = 1, .geometry = {106, 14, 96, 20}, .text = "Score", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center},
    {NAMED(lblHeading), .index = 2, .geometry = {214, 14, 74, 20}, .text = "Distance", .font = "Arial Black", .textSize = 12, .align = plat::Align::Center},
    {NAMED(Separator1), .geometry = {12, 38, 276, 4}},
    {NAMED(lblDates), .index = 0, .geometry = {20, 54, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblDates), .index = 1, .geometry = {20, 78, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblDates), .index = 2, .geometry = {20, 102, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblDates), .index = 3, .geometry = {20, 126, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblDates), .index = 4, .geometry = {20, 150, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblDates), .index = 5, .geometry = {20, 174, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblDates), .index = 6, .geometry = {20, 198, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblDates), .index = 7, .geometry = {20, 222, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblDates), .index = 8, .geometry = {20, 246, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblDates), .index = 9, .geometry = {20, 270, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Left},
    {NAMED(lblSkor), .index = 0, .geometry = {106, 54, 88, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblSkor), .index = 1, .geometry = {106, 78, 88, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblSkor), .index = 2, .geometry = {106, 102, 88, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblSkor), .index = 3, .geometry = {106, 126, 88, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblSkor), .index = 4, .geometry = {106, 150, 88, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblSkor), .index = 5, .geometry = {106, 174, 88, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblSkor), .index = 6, .geometry = {106, 198, 88, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblSkor), .index = 7, .geometry = {106, 222, 88, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblSkor), .index = 8, .geometry = {106, 246, 88, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblSkor), .index = 9, .geometry = {106, 270, 88, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblDistance), .index = 0, .geometry = {206, 54, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblDistance), .index = 1, .geometry = {206, 78, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblDistance), .index = 2, .geometry = {206, 102, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblDistance), .index = 3, .geometry = {206, 126, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblDistance), .index = 4, .geometry = {206, 150, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblDistance), .index = 5, .geometry = {206, 174, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblDistance), .index = 6, .geometry = {206, 198, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblDistance), .index = 7, .geometry = {206, 222, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblDistance), .index = 8, .geometry = {206, 246, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(lblDistance), .index = 9, .geometry = {206, 270, 74, 20}, .font = "Arial Black", .textSize = 12, .align = plat::Align::Right},
    {NAMED(Separator2), .geometry = {12, 302, 276, 4}},
    {NAMED(cnvShowy), .index = 0, .geometry = {42, 314, 46, 46}, .picture = &imgTileBlank},
    {NAMED(cnvOK), .geometry = {128, 314, 58, 58}, .picture = &imgCheckUp, .events = Events::OK},
    {NAMED(cnvShowy), .index = 1, .geometry = {220, 314, 46, 46}, .picture = &imgTileBlank},
};
// clang-format on

#undef NAMED

// Connects press and release together, since cnvOK_MouseDown only accepts the press and
// cnvOK_MouseUp decides whether to close.
void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    if (e == Events::OK) b.mouse(&Win::cnvOK_MouseDown, &Win::cnvOK_MouseUp);
}

} // namespace

// The height follows the table: OK runs from 314 to 372, which leaves 3 pixels beneath it. The
// white set here is only the starting colour, as Event_Open applies modVars::BC.
void dlgChordScores::Layout() {
    setSize(300, 375);
    frame = plat::Frame::MovableModal;
    // Built from the game's name constant, which also names the game in the registry, so a change
    // of name reaches both.
    setTitle(QString::fromLatin1(chord::kGameName) + QStringLiteral(" High Scores"));
    MenuBarVisible = false;
    HasBackColor = false;
    BackColor = QColor(255, 255, 255);
}

// Makes the controls that Event_Open fills. Its loop counts on the table holding the indices 0 to
// 9 in all three rank columns; the rows lie 24 pixels apart, so rank i sits at 54 + 24 * i, and
// rank 9 at 270.
void dlgChordScores::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

// Turns one rank's stored numbers into cell texts without touching any control. For a played date,
// a score of 12345 and a distance of 1500 it gives the short date, "12,345" and "1500 m".
dlgChordScores::RankTexts dlgChordScores::rankTexts(double date, double score, double distance) {
    RankTexts t;
    const int points = chord::toInt32(score, -1);
    // Returning the untouched t leaves all three cells empty together, so an unused rank shows no
    // stray "0" or "0 m". A score of 0 with a played date passes this test and is shown.
    if (points < 0 || !chordstats::isPlayedGame(date)) return t;
    // An infinite, undefined or extreme date is kept away from the date conversion. Such a rank
    // loses only its date cell; score and distance are still filled in.
    if (std::isfinite(date) && std::abs(date) < 1e12) t.date = plat::Date(date).LocaleShortDate();
    // Zero is written out because the mask consists of # places alone, none of which demands a
    // digit.
    t.score = points == 0 ? QStringLiteral("0") : plat::Format(points, QStringLiteral("#,###,###"));
    t.distance = QString::number(chord::toInt32(distance)) + QStringLiteral(" m");
    return t;
}

// Runs at each opening, so the table, the background and the level's chord reflect the current
// values.
void dlgChordScores::Event_Open() {
    setBackColor(modVars::BC);
    for (int i = 0; i < 10; ++i) {
        // The second index of iChordTop picks the column: 0 is the date, 1 the score and 2 the
        // distance, in the order rankTexts takes them.
        const RankTexts t =
            rankTexts(modScores::iChordTop(i, 0), modScores::iChordTop(i, 1), modScores::iChordTop(i, 2));
        // All three cells are assigned even when the texts are empty, so a rank without a game
        // cannot keep older text.
        lblDates(i)->Text = t.date;
        lblSkor(i)->Text = t.score;
        lblDistance(i)->Text = t.distance;
    }
    // The tile pictures come from the game window's wells, so without that window both tiles are
    // left as they are, blank from the design.
    if (frmLilyvault* game = frmLilyvault::existing()) {
        // The level is not itself the chord index: levelChord maps it to the chord whose well
        // holds the picture. One picture then serves both tiles.
        const plat::PicturePtr level = game->welChord(chord::levelChord(modVars::iChordLevel))->Image;
        cnvShowy(0)->Backdrop = level;
        cnvShowy(1)->Backdrop = level;
    }
}

// Accepts the press wherever it falls on the button and leaves the picture alone; nothing is
// decided until the release.
bool dlgChordScores::cnvOK_MouseDown(int, int) { return true; }

// A release outside the button does nothing, so a press can be taken back by dragging off before
// letting go.
void dlgChordScores::cnvOK_MouseUp(int x, int y) {
    // The height is passed before the width. Swapping them would go unnoticed while the button is
    // square at 58 by 58.
    if (modLookups::CheckMouseUp(cnvOK->Height, cnvOK->Width, x, y)) Close();
}

// Closes without showing another window, just as a release inside OK does.
void dlgChordScores::Event_CloseRequest() { Close(); }

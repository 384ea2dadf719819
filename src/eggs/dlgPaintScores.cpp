// The egg-dyeing high-score dialog: its designed controls as rows in creation order, the
// opening that enters a new score, paging through the eleven levels by arrows and keys, and
// closing by the check mark, Return or Escape. Entries of a size rise: entry 4, the best, is
// the top row of its block.
#include "eggs/dlgPaintScores.h"
#include "eggs/PaintPictures.h"
#include "eggs/PaintRules.h"
#include "eggs/frmPaintGame.h"
#include "platform/DateTime.h"
#include "platform/DesignTable.h"
#include "platform/Format.h"
#include "platform/Keyboard.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutputGames.h"
#include "shared/modLookups.h"
#include "shared/modVars.h"
#include "shell/Design.h"
#include "shell/Resources.h"

namespace {

using Win = dlgPaintScores;
// Tags for the rows that react to the mouse; bindEvents turns them into handlers, and rows without
// a tag stay passive.
enum class Events { None, OK, Level };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

constexpr const char* kAB = "Arial Black";
constexpr QRgb kBlue = qRgb(87, 151, 184);

// One table entry: its date and score labels, block by size, entry 4 at the top.
#define SKOR(i)                                                                                                    \
    {                                                                                                              \
        NAMED(lblSkor), .index = i,                                                                                \
                        .geometry = {(i) / 5 < 2 ? 183 : 468, ((i) / 5 % 2 ? 401 : 241) - 26 * ((i) % 5), 62, 25}, \
                        .text = "86,000", .align = plat::Align::Right                                              \
    }
// Index i is size * 5 + rank, the same numbering NewSkor and PokeScores use. Sizes 0 and 1 stand
// in the left column, 2 and 3 in the right, odd sizes in the lower block, and a higher rank sits
// 26 pixels further up. Index 7 is size 1, rank 2: left 86, top 401 - 52 = 349.
#define DAIT(i)                                                                                                   \
    {                                                                                                             \
        NAMED(lblDait), .index = i,                                                                               \
                        .geometry = {(i) / 5 < 2 ? 86 : 371, ((i) / 5 % 2 ? 401 : 241) - 26 * ((i) % 5), 87, 25}, \
                        .text = "12/12/2012", .align = plat::Align::Left                                          \
    }
#define PAIR(i) SKOR(i), DAIT(i)
// The eggs start hidden and at top 500, below the window's height of 485, until ShowEggys has them
// placed.
#define EGGY(i) \
    { NAMED(cnvEggy), .index = i, .geometry = {20 + 24 * (i), 500, 22, 29}, .picture = &imgPEgg00, .visible = false }
// Here the index is the size, as PokeScores fills these labels by size; the order of the rows in
// the table below does not affect which count a label gets.
#define GAMES(i, l, t)                                                                         \
    {                                                                                          \
        NAMED(lblGames), .index = i, .geometry = {l, t, 56, 20}, .text = "10000", .font = kAB, \
                         .align = plat::Align::Center, .transparent = false, .fill = kBlue     \
    }

// clang-format off
const Row kDesign[] = {
    // _CreateControls0
    {NAMED(lblLevel), .geometry = {216, 12, 146, 43}, .text = "Level 11", .font = kAB, .textSize = 24,
     .align = plat::Align::Center, .transparent = false, .fill = kBlue},
    {NAMED(sepEgg), .geometry = {20, 69, 520, 4}},
    {NAMED(cnvCup), .index = 0, .geometry = {36, 187, 14, 29}, .picture = &imgPntScr0},
    SKOR(0), DAIT(0),
    {NAMED(cnvCup), .index = 1, .geometry = {33, 335, 20, 42}, .picture = &imgPntScr1},
    {NAMED(cnvCup), .index = 2, .geometry = {304, 158, 33, 73}, .picture = &imgPntScr2},
    {NAMED(cnvCup), .index = 3, .geometry = {298, 304, 44, 97}, .picture = &imgPntScr3},
    PAIR(1), PAIR(2), PAIR(3), PAIR(4), PAIR(5), PAIR(6), PAIR(7), PAIR(8), PAIR(9),
    {NAMED(Line1), .line = {274, 129, 274, 436, 1}},
    SKOR(10), DAIT(10), SKOR(11),
    // _CreateControls1
    DAIT(11), PAIR(12), PAIR(13), PAIR(14), PAIR(15), PAIR(16), PAIR(17), PAIR(18), PAIR(19),
    {NAMED(cnvOK), .geometry = {484, 10, 58, 58}, .picture = &imgCheckUp, .events = Events::OK},
    {NAMED(cnvLevel), .index = 0, .geometry = {180, 25, 41, 25}, .picture = &imgCArrowLtUp, .events = Events::Level},
    {NAMED(cnvLevel), .index = 1, .geometry = {355, 25, 41, 25}, .picture = &imgCArrowRtUp, .events = Events::Level},
    GAMES(3, 292, 405), GAMES(2, 292, 235), GAMES(0, 15, 212), GAMES(1, 15, 381),
    {NAMED(Separator2), .geometry = {20, 107, 520, 4}},
    EGGY(0), EGGY(1), EGGY(2), EGGY(3), EGGY(4),
    // _CreateControls2
    EGGY(5), EGGY(6), EGGY(7), EGGY(8), EGGY(9), EGGY(10), EGGY(11),
    {NAMED(lblLevelUp), .geometry = {20, 451, 520, 20}, .text = "Get X more high scores above 450 to level up!",
     .font = kAB, .textSize = 12, .align = plat::Align::Center},
};
// clang-format on

#undef NAMED

void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    case Events::OK: b.mouse(&Win::cnvOK_MouseDown, &Win::cnvOK_MouseUp); break;
    case Events::Level:
        b.mouse(&Win::cnvLevel_MouseDown, &Win::cnvLevel_MouseUp);
        b.mouseExit(&Win::cnvLevel_MouseExit);
        break;
    }
}

const QString kReturn = QString(QChar(13)), kEscape = QString(QChar(27));
// Paging runs over the whole table, so levels not yet reached can be looked at too.
constexpr int kTopLevel = paint::kLevels - 1;

// Marks or unmarks one entry. Marking enlarges the score to 14 but changes just the font of the
// date; unmarking sets both sizes to 0.
void markRow(plat::Label* date, plat::Label* score, bool marked) {
    date->TextFont = marked ? QStringLiteral("Arial Black") : QStringLiteral("System");
    if (!marked) date->TextSize = 0;
    score->TextFont = marked ? QStringLiteral("Arial Black") : QStringLiteral("System");
    score->TextSize = marked ? 14 : 0;
}

} // namespace

void dlgPaintScores::Layout() {
    setTitle(QString::fromLatin1(paint::kGameName) + QStringLiteral(" High Scores"));
    setSize(560, 485);
    frame = plat::Frame::MovableModal;
    MenuBarVisible = false;
    designedVisible = true;
}

void dlgPaintScores::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

void dlgPaintScores::Event_Open() {
    setBackColor(modVars::BC);
    InitPaintScores();
}

// The order matters: the level and size of the game are taken first, NewSkor enters the score
// under them, and ChangeLevel then fills the labels from the tables, which by now hold the new
// entry.
void dlgPaintScores::InitPaintScores() {
    iLvlShow = modVars::iPaintCurLevel;
    iLvlSize = modVars::iPaintCurSize;
    // With no game window there is no new score to enter.
    const frmPaintGame* game = frmPaintGame::existing();
    bNewSkor = game && game->bScoreNew;
    if (bNewSkor) NewSkor();
    bNewSkor = false;
    // Step 0 stays on the game's level, and false keeps the mark NewSkor has just set.
    ChangeLevel(false, 0);
}

void dlgPaintScores::TakeNewScore() {
    // Has to come before the new entry is made: InitPaintScores redraws without resetting fonts,
    // so an old mark would otherwise remain beside the new one.
    for (int i = 0; i < 20; ++i) markRow(lblDait(i), lblSkor(i), false); // an earlier mark goes
    InitPaintScores();
    Show();
}

void dlgPaintScores::NewSkor() {
    const frmPaintGame* game = frmPaintGame::existing();
    const int level = iLvlShow, size = std::clamp(iLvlSize, 0, paint::kSizes - 1);
    const int score = game ? game->iScoreTotal : 0;
    const QString date = plat::Date().LocaleShortDate();
    int p = -1;
    // Ranks rise with the score, so the last rank whose score is not above the new one is its
    // place, and a tie goes above the older equal entry. With 0, 100, 200, 300, 400 and a new 250,
    // p is 2. If all five are higher, p stays -1 and nothing is entered.
    for (int r = 0; r < paint::kTopRanks; ++r)
        if (modVars::iPaintScores(level, size, r) <= score) p = r;
    if (p >= 0) {
        // Moves the lower entries down one rank and drops the lowest. Going upwards reads each
        // entry before it is overwritten; the example above becomes 100, 200, 250, 300, 400. At p
        // = 0 nothing moves and the lowest entry is just replaced. Dates must move along with
        // their scores.
        for (int i = 0; i < p; ++i) {
            modVars::iPaintScores(level, size, i) = modVars::iPaintScores(level, size, i + 1);
            modVars::sPaintScoreDates(level, size, i) = modVars::sPaintScoreDates(level, size, i + 1);
        }
        modVars::iPaintScores(level, size, p) = score;
        modVars::sPaintScoreDates(level, size, p) = date;
        // The mark goes on the label's position, not on the entry, which is why paging to another
        // level has to clear it.
        markRow(lblDait(size * 5 + p), lblSkor(size * 5 + p), true);
    }
    saves::Moment m(saves::kHighScoreLost);
    // The file is written on both paths, also when the score found no rank.
    m.progress(modInputOutput::IOPaintScores(true));
}

// Moves the shown level by iLvlStep and redraws everything that depends on it. Arrows and keys
// pass true for bFontReset, so the mark of a new score is gone once the player pages away and does
// not return on paging back.
void dlgPaintScores::ChangeLevel(bool bFontReset, int iLvlStep) {
    // Set first, because ShowEggys and PokeScores take the level from iLvlShow. This is the
    // dialog's own level; the game's current level is left alone.
    iLvlShow = std::clamp(iLvlShow + iLvlStep, 0, kTopLevel);
    lblLevel->Text = QStringLiteral("Level ") + QString::number(iLvlShow + 1);
    cnvLevel(0)->Backdrop = iLvlShow == 0 ? imgCArrowLtOff() : imgCArrowLtUp();
    cnvLevel(1)->Backdrop = iLvlShow == kTopLevel ? imgCArrowRtOff() : imgCArrowRtUp();
    if (bFontReset)
        for (int i = 0; i < 20; ++i) markRow(lblDait(i), lblSkor(i), false);
    ShowEggys();
    PokeScores();
}

void dlgPaintScores::ShowEggys() {
    paint::placeEggRow(cnvEggy, sepEgg->Left, sepEgg->Top + 7, sepEgg->Width, iLvlShow);
}

// Fills all entries, the games played and the level-up hint for iLvlShow from the shared tables.
// It changes texts and the hint's visibility but no fonts, so a marked row stays marked.
void dlgPaintScores::PokeScores() {
    const int level = iLvlShow;
    const int open = modVars::iPaintSnapLvl(level);
    // The top level has no level above it; taking 0 there makes the test below fail, so it shows
    // no hint.
    const int next = level < kTopLevel ? modVars::iPaintSnapLvl(level + 1) : 0;
    // The hint belongs to a level that is reached while the next one is not, which a negative open
    // size tells.
    const bool hint = open >= 0 && next < 0;
    lblLevelUp->Visible = hint;
    for (int s = 0; s < paint::kSizes; ++s)
        for (int r = 0; r < paint::kTopRanks; ++r) {
            const int k = s * 5 + r;
            const int score = modVars::iPaintScores(level, s, r);
            // A score of 0 stands for an empty entry, so its stored date is not shown.
            lblDait(k)->Text = score == 0 ? QStringLiteral("not played") : modVars::sPaintScoreDates(level, s, r);
            lblSkor(k)->Text = plat::Format(score, QStringLiteral("#,###"));
        }
    if (hint) {
        // The count of the level-up test, only for a size that is open.
        const int threshold = modVars::iPaintLvlUp(open);
        // Counts down from five for each score strictly above the threshold. With a threshold of
        // 450 and scores 0, 300, 450, 500, 600, two count and n is 3: "Get 3 more scores above 450
        // to level up!". The word "more" is left out while none counts yet, and the plural s when
        // n is 1.
        int n = paint::kTopRanks;
        for (int r = 0; r < paint::kTopRanks; ++r)
            if (modVars::iPaintScores(level, open, r) > threshold) --n;
        lblLevelUp->Text = n == 0 ? QStringLiteral("Level up now!")
                                  : QStringLiteral("Get ") + QString::number(n) +
                                        (n == paint::kTopRanks ? QString() : QStringLiteral(" more")) +
                                        QStringLiteral(" score") + (n == 1 ? QString() : QStringLiteral("s")) +
                                        QStringLiteral(" above ") + QString::number(threshold) +
                                        QStringLiteral(" to level up!");
    }
    for (int s = 0; s < paint::kSizes; ++s)
        lblGames(s)->Text = plat::Format(modVars::iPaintGamesPlayed(level, s), QStringLiteral("#,###"));
}

bool dlgPaintScores::cnvOK_MouseDown(int, int) { return design::pressCheckButton(cnvOK); }

void dlgPaintScores::cnvOK_MouseUp(int x, int y) {
    if (design::releaseCheckButton(cnvOK, x, y)) Close();
}

// Reacts just when there is a level in that direction; at an end it returns false and leaves the
// off picture in place.
bool dlgPaintScores::cnvLevel_MouseDown(int index, int, int) {
    if (index == 0 && iLvlShow > 0) {
        cnvLevel(0)->Backdrop = imgCArrowLtDn();
        return true;
    }
    if (index == 1 && iLvlShow < kTopLevel) {
        cnvLevel(1)->Backdrop = imgCArrowRtDn();
        return true;
    }
    return false;
}

void dlgPaintScores::cnvLevel_MouseUp(int index, int x, int y) {
    plat::Canvas* arrow = cnvLevel(index);
    // Set before the step so that ChangeLevel has the last word and can show the off picture at
    // level 1 or level 11.
    arrow->Backdrop = index == 0 ? imgCArrowLtUp() : imgCArrowRtUp();
    if (modLookups::CheckMouseUp(arrow->Height, arrow->Width, x, y)) ChangeLevel(true, index == 0 ? -1 : 1);
}

// The same limits as for the press, so an arrow that is off keeps its off picture when the pointer
// leaves it.
void dlgPaintScores::cnvLevel_MouseExit(int index) {
    if (index == 0 && iLvlShow > 0) cnvLevel(0)->Backdrop = imgCArrowLtUp();
    if (index == 1 && iLvlShow < kTopLevel) cnvLevel(1)->Backdrop = imgCArrowRtUp();
}

// Arrow keys are polled, and Down or Left overrides Up or Right. Return and Escape come from the
// key passed in and are handled after any step.
bool dlgPaintScores::Event_KeyDown(const QString& key) {
    using plat::Keyboard::AsyncKeyDown;
    int step = 0;
    if (AsyncKeyDown(plat::Keyboard::Up) || AsyncKeyDown(plat::Keyboard::Right)) step = 1;
    if (AsyncKeyDown(plat::Keyboard::Down) || AsyncKeyDown(plat::Keyboard::Left)) step = -1;
    // ChangeLevel would clamp the level anyway, but it would also clear the mark of a new score;
    // dropping the step here keeps the mark when the level cannot move.
    if ((iLvlShow == 0 && step == -1) || (iLvlShow == kTopLevel && step == 1)) step = 0;
    if (step != 0) ChangeLevel(true, step);
    // Closing writes nothing, since NewSkor has already saved when it entered the score and paging
    // changes no stored data.
    if (key == kReturn || key == kEscape) Close();
    return false;
}

void dlgPaintScores::Event_CloseRequest() { Close(); }

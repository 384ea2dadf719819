// The street high-score dialog: its 38 designed controls as rows in creation order (no two
// overlap), the filling at opening and the OK picture button.
#include "street/dlgStrollwayScores.h"
#include "platform/DesignTable.h"
#include "shared/Draw.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "street/StrollwayDialogs.h"
#include "street/StrollwayRules.h"
#include "street/StrollwayStats.h"

namespace {

using Win = dlgStrollwayScores;
enum class Events { None, OK };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

// Event_Open fills this many rows, while kDesign lists rows 0 to 9 one by one, so the two must
// change together.
constexpr int kRows = 10;
// Row i starts at 54 + 24 * i. The last, row 9, starts at 270 and ends at 290, clear of the lower
// separator at 302.
constexpr int kRowTop = 54, kRowStep = 24;
constexpr const char* kAB = "Arial Black";

// Completes a row that so far names only its member. The placeholder text lasts until Event_Open
// writes the real one.
Row cell(Row r, int i, int left, int width, const char* placeholder, plat::Align align) {
    r.index = i;
    r.geometry = {left, kRowTop + kRowStep * i, width, 20};
    r.text = placeholder;
    r.font = kAB;
    r.textSize = 12;
    r.align = align;
    return r;
}
Row date(int i) { return cell({NAMED(lblDates)}, i, 20, 74, "12/12/2006", plat::Align::Left); }
Row skor(int i) { return cell({NAMED(lblSkor)}, i, 119, 81, "536", plat::Align::Right); }
Row road(int i, const char* placeholder = "536") {
    return cell({NAMED(lblDistance)}, i, 214, 66, placeholder, plat::Align::Right);
}
// Here i is only the control index. cell() would use it as a row number too and put heading 2 at
// 54 + 48 = 102, among the scores, so the top is set again afterwards.
Row heading(int i, int left, int width, const char* caption) {
    Row r = cell({NAMED(lblHeading)}, i, left, width, caption, plat::Align::Center);
    r.geometry.top = 14;
    return r;
}
// Has no picture by design: Event_Open chooses the colour.
Row egg(int i, int left) { return {NAMED(cnvShowy), .index = i, .geometry = {left, 311, 40, 60}}; }

// clang-format off
const Row kDesign[] = {
    {NAMED(cnvOK), .geometry = {119, 311, 62, 60}, .picture = &imgButGoUp, .events = Events::OK},
    heading(0, 20, 74, "Date"),
    {NAMED(Separator1), .geometry = {12, 38, 276, 4}},
    date(0), date(1), date(2), date(3), date(4), date(5), date(6), date(7), date(8), date(9),
    heading(1, 106, 96, "Score"),
    heading(2, 214, 74, "Road"),
    skor(0), road(0, "9999"),
    skor(1), skor(2), skor(3), skor(4), skor(5), skor(6), skor(7), skor(8), skor(9),
    road(1), road(2), road(3), road(4), road(5), road(6),
    road(7), road(8), road(9),
    {NAMED(Separator2), .geometry = {12, 302, 276, 4}},
    egg(0, 42), egg(1, 220),
};
// clang-format on

#undef NAMED

void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    case Events::OK: b.mouse(&Win::cnvOK_MouseDown, &Win::cnvOK_MouseUp); break;
    }
}

} // namespace

void dlgStrollwayScores::Layout() {
    strollway::layoutStreetDialog(*this, QString::fromLatin1(strollway::kGameName) + QStringLiteral(" High Scores"),
                                  300, 375);
}

void dlgStrollwayScores::CreateControls() { plat::buildDesign(*this, kDesign, bindEvents); }

void dlgStrollwayScores::Event_Open() {
    // Follows the Random Pitches setting and the current pitch as they stand at opening, not the
    // mode a running game was started with. Outside random mode, t serves below both as table
    // number and as the eggs' pitch class.
    const int t = strollway::scoreTable(modVars::bSwyPitchRand, modVars::iSwyCurrentPitch);
    for (int i = 0; i < kRows; ++i) {
        const auto row = strollway::scoreRowTexts(modScores::dSwyTop(t, i, 0), modScores::dSwyTop(t, i, 1),
                                                  modScores::dSwyTop(t, i, 2));
        lblDates(i)->Text = row.date;
        lblSkor(i)->Text = row.score;
        lblDistance(i)->Text = row.road;
    }
    // In random-pitch mode each egg takes a colour of its own; the blank egg is never drawn.
    for (int j = 0; j < 2; ++j) {
        // Drawn inside the loop, once per egg, so the two colours are independent and may
        // coincide.
        const int p = t == strollway::kRandomPitchTable ? draw::drawInt(0, 11) : t;
        cnvShowy(j)->Backdrop = strollway::gameEggPicture(p);
    }
}

bool dlgStrollwayScores::cnvOK_MouseDown(int, int) {
    cnvOK->Backdrop = imgButGoDn();
    return true;
}

// Shares its release handling with the close egg of the statistics dialog; each passes its own
// resting picture.
void dlgStrollwayScores::cnvOK_MouseUp(int x, int y) {
    strollway::closeOnReleaseInside(*this, cnvOK, x, y, imgButGoUp());
}

void dlgStrollwayScores::Event_CloseRequest() { Close(); }

// The street game window's construction: its attributes, and its designed controls as one
// table in creation order, which is also the stacking order (a later control lies above an
// earlier one): the egg box over its stand, the eggs, plates and brush over the box, the target
// egg over the melody sign, the walking chick over the waiting ones. The hidden picture stores
// lie below and right of the window. The platform's design builder makes them all.
#include "platform/DesignTable.h"
#include "shell/Resources.h"
#include "street/frmStrollway.h"

namespace {

using Win = frmStrollway;

// The handlers a canvas reports its presses to.
enum class Events { None, Go, Egg, Brush };

using Row = plat::DesignRow<Win, Events>;

// Each row of the table names its member once through this macro, which hands the name and the row
// type to PLAT_MEMBER; it is undefined again right after the table, so the short name stays local
// to it. The fields after it are designated initializers, and C++ wants those in the order in
// which the struct declares them. A new row should therefore keep the sequence the others show,
// such as index, geometry, picture, visible, parent, events; a field put out of turn is at best a
// warning and on strict compilers an error.
#define NAMED(member) PLAT_MEMBER(Row, member)

// clang-format off
const Row kDesign[] = {
    // the pressed eggs, then the street and its lanes
    {NAMED(welEggDn), .index = 0, .geometry = {153, 645, 32, 32}, .picture = &imgEgg00Dn, .visible = false},
    {NAMED(welEggDn), .index = 1, .geometry = {189, 645, 32, 32}, .picture = &imgEgg01Dn, .visible = false},
    {NAMED(welEggDn), .index = 2, .geometry = {225, 645, 32, 32}, .picture = &imgEgg02Dn, .visible = false},
    {NAMED(welEggDn), .index = 3, .geometry = {261, 645, 32, 32}, .picture = &imgEgg03Dn, .visible = false},
    {NAMED(welEggDn), .index = 4, .geometry = {297, 645, 32, 32}, .picture = &imgEgg04Dn, .visible = false},
    {NAMED(welEggDn), .index = 5, .geometry = {333, 645, 32, 32}, .picture = &imgEgg05Dn, .visible = false},
    {NAMED(welEggDn), .index = 6, .geometry = {369, 645, 32, 32}, .picture = &imgEgg06Dn, .visible = false},
    {NAMED(welEggDn), .index = 7, .geometry = {405, 645, 32, 32}, .picture = &imgEgg07Dn, .visible = false},
    {NAMED(welEggDn), .index = 8, .geometry = {441, 645, 32, 32}, .picture = &imgEgg08Dn, .visible = false},
    {NAMED(welEggDn), .index = 9, .geometry = {477, 645, 32, 32}, .picture = &imgEgg09Dn, .visible = false},
    {NAMED(welEggDn), .index = 10, .geometry = {513, 645, 32, 32}, .picture = &imgEgg10Dn, .visible = false},
    {NAMED(welEggDn), .index = 11, .geometry = {549, 645, 32, 32}, .picture = &imgEgg11Dn, .visible = false},
    {NAMED(welEggDn), .index = 12, .geometry = {585, 645, 32, 32}, .picture = &imgEgg13Dn, .visible = false},
    {NAMED(recStreet), .geometry = {92, 90, 318, 460}, .fill = qRgb(62, 62, 62), .borderWidth = 0},
    {NAMED(recShoulder), .index = 0, .geometry = {100, 90, 9, 475}, .fill = qRgb(244, 244, 0), .borderWidth = 0},
    {NAMED(recShoulder), .index = 1, .geometry = {395, 90, 9, 475}, .fill = qRgb(244, 244, 0), .borderWidth = 0},
    {NAMED(cnvStrip), .index = 1, .geometry = {167, 100, 18, 473}, .picture = &imgStreetStrip},
    {NAMED(cnvStrip), .index = 3, .geometry = {318, 100, 18, 473}, .picture = &imgStreetStrip},
    {NAMED(cnvStrip), .index = 2, .geometry = {246, 90, 18, 504}, .picture = &imgStreetStrip2},
    // the street light carries GO and the walk signs (placed at open)
    {NAMED(cnvLight), .geometry = {807, 1, 256, 536}, .picture = &imgStreetlight},
    {NAMED(cnvGo), .geometry = {987, 251, 62, 60}, .picture = &imgButGoUp, .parent = {"cnvLight"}, .events = Events::Go},
    {NAMED(cnvWalk), .index = 0, .geometry = {830, 27, 47, 70}, .picture = &imgWalkSign0, .parent = {"cnvLight"}},
    {NAMED(cnvWalk), .index = 1, .geometry = {881, 27, 47, 70}, .picture = &imgWalkSign1, .visible = false, .parent = {"cnvLight"}},
    // stands, plug and the egg box (placed at open)
    {NAMED(cnvStand), .index = 1, .geometry = {807, 621, 37, 56}, .picture = &imgStandSmall},
    {NAMED(cnvPlug), .geometry = {629, 562, 90, 46}, .picture = &imgPlug},
    {NAMED(cnvStand), .index = 0, .geometry = {874, 621, 37, 56}, .picture = &imgStandSmall},
    {NAMED(recEggBox), .geometry = {810, 436, 165, 210}, .fill = qRgb(248, 195, 0), .topLeft = qRgb(255, 233, 157),
     .bottomRight = qRgb(155, 120, 0), .borderWidth = 4},
    // the street sign and its pieces, drawn for the level at open
    {NAMED(cnvSign), .geometry = {20, -58, 266, 138}, .picture = &imgStreetSign},
    {NAMED(cnvSwy), .geometry = {184, 39, 83, 27}, .picture = &imgSwy0, .parent = {"cnvSign"}},
    {NAMED(cnvThs), .geometry = {137, 40, 41, 24}, .picture = &imgThs0, .parent = {"cnvSign"}},
    {NAMED(cnvNumGn), .index = 3, .geometry = {39, 40, 22, 24}, .picture = &imgGn9, .visible = false, .parent = {"cnvSign"}},
    {NAMED(cnvNumGn), .index = 2, .geometry = {63, 40, 22, 24}, .picture = &imgGn9, .visible = false, .parent = {"cnvSign"}},
    {NAMED(cnvNumGn), .index = 1, .geometry = {87, 40, 22, 24}, .picture = &imgGn9, .visible = false, .parent = {"cnvSign"}},
    {NAMED(cnvNumGn), .index = 0, .geometry = {122, 40, 11, 24}, .picture = &imgGn1, .parent = {"cnvSign"}},
    // the chicks, out of sight below the street until a game lines them up
    {NAMED(welChik), .index = 0, .geometry = {153, 690, 58, 67}, .picture = &imgChik0, .visible = false},
    {NAMED(welChik), .index = 1, .geometry = {215, 690, 58, 67}, .picture = &imgChik1, .visible = false},
    {NAMED(welChik), .index = 2, .geometry = {277, 690, 58, 67}, .picture = &imgChik2, .visible = false},
    {NAMED(welChik), .index = 3, .geometry = {339, 690, 58, 67}, .picture = &imgChik3, .visible = false},
    {NAMED(welChik), .index = 4, .geometry = {401, 690, 58, 67}, .picture = &imgChik4, .visible = false},
    {NAMED(welChik), .index = 5, .geometry = {463, 690, 58, 67}, .picture = &imgChik5, .visible = false},
    {NAMED(cnvChik), .index = 1, .geometry = {272, 874, 58, 67}, .picture = &imgChik1},
    {NAMED(cnvChik), .index = 2, .geometry = {222, 861, 58, 67}, .picture = &imgChik2},
    {NAMED(cnvChik), .index = 3, .geometry = {165, 861, 58, 67}, .picture = &imgChik3},
    {NAMED(cnvChik), .index = 4, .geometry = {100, 853, 58, 67}, .picture = &imgChik4},
    {NAMED(cnvChik), .index = 5, .geometry = {51, 861, 58, 67}, .picture = &imgChik5},
    {NAMED(cnvChik), .index = 0, .geometry = {-6, 841, 58, 67}, .picture = &imgChik0},
    // the five eggs and their number plates
    {NAMED(cnvEggBut), .index = 0, .geometry = {561, 353, 40, 60}, .picture = &imgEgg13Up, .events = Events::Egg},
    {NAMED(cnvEggBut), .index = 1, .geometry = {613, 353, 40, 60}, .picture = &imgEgg13Up, .events = Events::Egg},
    {NAMED(cnvEggBut), .index = 2, .geometry = {509, 414, 40, 60}, .picture = &imgEgg13Up, .events = Events::Egg},
    {NAMED(cnvEggBut), .index = 3, .geometry = {561, 414, 40, 60}, .picture = &imgEgg13Up, .events = Events::Egg},
    {NAMED(cnvEggBut), .index = 4, .geometry = {613, 414, 40, 60}, .picture = &imgEgg13Up, .events = Events::Egg},
    {NAMED(cnvNumBlue), .index = 0, .geometry = {567, 324, 22, 24}, .picture = &imgBlue1Unlit},
    {NAMED(cnvNumBlue), .index = 1, .geometry = {620, 324, 22, 24}, .picture = &imgBlue2Unlit},
    {NAMED(cnvNumBlue), .index = 2, .geometry = {518, 477, 22, 24}, .picture = &imgBlue3Unlit},
    {NAMED(cnvNumBlue), .index = 3, .geometry = {568, 477, 22, 24}, .picture = &imgBlue4Unlit},
    {NAMED(cnvNumBlue), .index = 4, .geometry = {621, 477, 22, 24}, .picture = &imgBlue5Unlit},
    {NAMED(welEggUp), .index = 0, .geometry = {153, 770, 32, 32}, .picture = &imgEgg00Up, .visible = false},
    {NAMED(welEggUp), .index = 1, .geometry = {189, 770, 32, 32}, .picture = &imgEgg01Up, .visible = false},
    {NAMED(welEggUp), .index = 2, .geometry = {225, 770, 32, 32}, .picture = &imgEgg02Up, .visible = false},
    {NAMED(welEggUp), .index = 3, .geometry = {261, 770, 32, 32}, .picture = &imgEgg03Up, .visible = false},
    {NAMED(welEggUp), .index = 4, .geometry = {297, 770, 32, 32}, .picture = &imgEgg04Up, .visible = false},
    {NAMED(welEggUp), .index = 5, .geometry = {333, 770, 32, 32}, .picture = &imgEgg05Up, .visible = false},
    {NAMED(welEggUp), .index = 6, .geometry = {369, 770, 32, 32}, .picture = &imgEgg06Up, .visible = false},
    {NAMED(welEggUp), .index = 7, .geometry = {405, 770, 32, 32}, .picture = &imgEgg07Up, .visible = false},
    {NAMED(welEggUp), .index = 8, .geometry = {441, 770, 32, 32}, .picture = &imgEgg08Up, .visible = false},
    {NAMED(welEggUp), .index = 9, .geometry = {477, 770, 32, 32}, .picture = &imgEgg09Up, .visible = false},
    {NAMED(welEggUp), .index = 10, .geometry = {513, 770, 32, 32}, .picture = &imgEgg10Up, .visible = false},
    {NAMED(welEggUp), .index = 11, .geometry = {549, 770, 32, 32}, .picture = &imgEgg11Up, .visible = false},
    {NAMED(welEggUp), .index = 12, .geometry = {585, 770, 32, 32}, .picture = &imgEgg13Up, .visible = false},
    {NAMED(welNumBlueLit), .index = 0, .geometry = {153, 810, 32, 32}, .picture = &imgBlue1Lit, .visible = false},
    {NAMED(welNumBlueLit), .index = 1, .geometry = {189, 810, 32, 32}, .picture = &imgBlue2Lit, .visible = false},
    {NAMED(welNumBlueLit), .index = 2, .geometry = {225, 810, 32, 32}, .picture = &imgBlue3Lit, .visible = false},
    {NAMED(welNumBlueLit), .index = 3, .geometry = {261, 810, 32, 32}, .picture = &imgBlue4Lit, .visible = false},
    {NAMED(welNumBlueLit), .index = 4, .geometry = {297, 810, 32, 32}, .picture = &imgBlue5Lit, .visible = false},
    {NAMED(welNumBlueUnlit), .index = 0, .geometry = {353, 810, 32, 32}, .picture = &imgBlue1Unlit, .visible = false},
    {NAMED(welNumBlueUnlit), .index = 1, .geometry = {389, 810, 32, 32}, .picture = &imgBlue2Unlit, .visible = false},
    {NAMED(welNumBlueUnlit), .index = 2, .geometry = {425, 810, 32, 32}, .picture = &imgBlue3Unlit, .visible = false},
    {NAMED(welNumBlueUnlit), .index = 3, .geometry = {461, 810, 32, 32}, .picture = &imgBlue4Unlit, .visible = false},
    {NAMED(welNumBlueUnlit), .index = 4, .geometry = {497, 810, 32, 32}, .picture = &imgBlue5Unlit, .visible = false},
    // the melody sign with the target egg, the score labels and the instruction line
    {NAMED(cnvMelodySign), .geometry = {707, 513, 55, 74}, .picture = &imgMelodySign},
    {NAMED(lblSkorTag), .index = 0, .geometry = {501, 145, 70, 22}, .text = "Score:", .font = "Arial Black", .textSize = 18, .align = plat::Align::Left},
    {NAMED(cnvEggBut), .index = 5, .geometry = {716, 562, 40, 60}, .picture = &imgEggOff, .events = Events::Egg},
    {NAMED(lblMessages), .geometry = {298, 23, 199, 54}, .text = "Click GO\rto start!", .font = "Arial Black", .textSize = 16, .align = plat::Align::Center, .multiline = true},
    {NAMED(lblSkorTag), .index = 2, .geometry = {501, 172, 63, 22}, .text = "Tries:", .font = "Arial Black", .textSize = 18, .align = plat::Align::Left},
    {NAMED(lblSkor), .index = 0, .geometry = {571, 145, 85, 22}, .text = "0", .font = "Arial Black", .textSize = 18, .align = plat::Align::Right},
    {NAMED(lblSkor), .index = 1, .geometry = {571, 172, 85, 22}, .text = "0", .font = "Arial Black", .textSize = 18, .align = plat::Align::Right},
    {NAMED(tmrHandFlash), .period = 500, .action = &Win::tmrHandFlash_Action},
    // the walking chick, the last label and the brush; the players and the other stores
    {NAMED(welChikWalk), .index = 3, .geometry = {408, 850, 81, 70}, .picture = &imgChikWalk0, .visible = false},
    {NAMED(welChikWalk), .index = 0, .geometry = {153, 850, 81, 70}, .picture = &imgChikWalk1, .visible = false},
    {NAMED(welChikWalk), .index = 1, .geometry = {238, 850, 81, 70}, .picture = &imgChikWalk2, .visible = false},
    {NAMED(welChikWalk), .index = 2, .geometry = {323, 850, 81, 70}, .picture = &imgChikWalk3, .visible = false},
    {NAMED(cnvChikWalk), .geometry = {-17, 645, 81, 70}, .picture = &imgChikWalk0, .visible = false},
    {NAMED(tmrWalk), .period = 350, .action = &Win::tmrWalk_Action},
    {NAMED(welChikWalkBak), .index = 3, .geometry = {408, 930, 81, 70}, .picture = &imgChikWalkBak0, .visible = false},
    {NAMED(welChikWalkBak), .index = 0, .geometry = {153, 930, 81, 70}, .picture = &imgChikWalkBak1, .visible = false},
    {NAMED(welChikWalkBak), .index = 1, .geometry = {238, 930, 81, 70}, .picture = &imgChikWalkBak2, .visible = false},
    {NAMED(welChikWalkBak), .index = 2, .geometry = {323, 930, 81, 70}, .picture = &imgChikWalkBak3, .visible = false},
    {NAMED(lblSkorTag), .index = 3, .geometry = {502, 198, 79, 22}, .text = "Chicks:", .font = "Arial Black", .textSize = 18, .align = plat::Align::Left},
    {NAMED(lblSkor), .index = 2, .geometry = {583, 198, 74, 22}, .text = "0", .font = "Arial Black", .textSize = 18, .align = plat::Align::Right},
    {NAMED(lblCheat), .geometry = {411, 486, 93, 15}, .visible = false, .text = "..", .align = plat::Align::Left},
    {NAMED(cnvBrush), .geometry = {509, 329, 44, 70}, .picture = &imgBrushOff, .events = Events::Brush},
    {NAMED(welNumGn), .index = 0, .geometry = {153, 1010, 32, 32}, .picture = &imgGn0, .visible = false},
    {NAMED(welNumGn), .index = 1, .geometry = {189, 1010, 32, 32}, .picture = &imgGn1, .visible = false},
    {NAMED(welNumGn), .index = 2, .geometry = {225, 1010, 32, 32}, .picture = &imgGn2, .visible = false},
    {NAMED(welNumGn), .index = 3, .geometry = {261, 1010, 32, 32}, .picture = &imgGn3, .visible = false},
    {NAMED(welNumGn), .index = 4, .geometry = {297, 1010, 32, 32}, .picture = &imgGn4, .visible = false},
    {NAMED(welNumGn), .index = 5, .geometry = {333, 1010, 32, 32}, .picture = &imgGn5, .visible = false},
    {NAMED(welNumGn), .index = 6, .geometry = {369, 1010, 32, 32}, .picture = &imgGn6, .visible = false},
    {NAMED(welNumGn), .index = 7, .geometry = {405, 1010, 32, 32}, .picture = &imgGn7, .visible = false},
    {NAMED(welNumGn), .index = 8, .geometry = {441, 1010, 32, 32}, .picture = &imgGn8, .visible = false},
    {NAMED(welNumGn), .index = 9, .geometry = {477, 1010, 32, 32}, .picture = &imgGn9, .visible = false},
    {NAMED(welThs), .index = 0, .geometry = {153, 1050, 32, 32}, .picture = &imgThs0, .visible = false},
    {NAMED(welThs), .index = 1, .geometry = {189, 1050, 32, 32}, .picture = &imgThs1, .visible = false},
    {NAMED(welThs), .index = 2, .geometry = {225, 1050, 32, 32}, .picture = &imgThs2, .visible = false},
    {NAMED(welThs), .index = 3, .geometry = {261, 1050, 32, 32}, .picture = &imgThs3, .visible = false},
    {NAMED(welSwy), .index = 0, .geometry = {153, 1090, 32, 32}, .picture = &imgSwy0, .visible = false},
    {NAMED(welSwy), .index = 1, .geometry = {189, 1090, 32, 32}, .picture = &imgSwy1, .visible = false},
    {NAMED(welSwy), .index = 2, .geometry = {225, 1090, 32, 32}, .picture = &imgSwy2, .visible = false},
    {NAMED(welSwy), .index = 3, .geometry = {261, 1090, 32, 32}, .picture = &imgSwy3, .visible = false},
    {NAMED(welSwy), .index = 4, .geometry = {297, 1090, 32, 32}, .picture = &imgSwy4, .visible = false},
    {NAMED(welSwy), .index = 5, .geometry = {333, 1090, 32, 32}, .picture = &imgSwy5, .visible = false},
    {NAMED(welSwy), .index = 6, .geometry = {369, 1090, 32, 32}, .picture = &imgSwy6, .visible = false},
    {NAMED(welSwy), .index = 7, .geometry = {405, 1090, 32, 32}, .picture = &imgSwy7, .visible = false},
    {NAMED(welSwy), .index = 8, .geometry = {441, 1090, 32, 32}, .picture = &imgSwy8, .visible = false},
    {NAMED(welSwy), .index = 9, .geometry = {477, 1090, 32, 32}, .picture = &imgSwy9, .visible = false},
    {NAMED(welSwy), .index = 10, .geometry = {513, 1090, 32, 32}, .picture = &imgSwy10, .visible = false},
    {NAMED(welSwy), .index = 11, .geometry = {549, 1090, 32, 32}, .picture = &imgSwy11, .visible = false},
    {NAMED(welSwy), .index = 12, .geometry = {585, 1090, 32, 32}, .picture = &imgSwy13, .visible = false},
    {NAMED(notStrollway), .instrument = 1},
    {NAMED(movMelodies), .geometry = {-118, 775, 100, 100}, .visible = false},
    {NAMED(tmrSwyPlayer), .period = 125, .action = &Win::tmrSwyPlayer_Action},
    {NAMED(welPurpNumLit), .index = 0, .geometry = {663, 1010, 32, 32}, .picture = &imgPurp0Lit, .visible = false},
    {NAMED(welPurpNumLit), .index = 1, .geometry = {699, 1010, 32, 32}, .picture = &imgPurp1Lit, .visible = false},
    {NAMED(welPurpNumLit), .index = 2, .geometry = {735, 1010, 32, 32}, .picture = &imgPurp2Lit, .visible = false},
    {NAMED(welPurpNumLit), .index = 3, .geometry = {771, 1010, 32, 32}, .picture = &imgPurp3Lit, .visible = false},
    {NAMED(welPurpNumLit), .index = 4, .geometry = {807, 1010, 32, 32}, .picture = &imgPurp4Lit, .visible = false},
    {NAMED(welPurpNumLit), .index = 5, .geometry = {843, 1010, 32, 32}, .picture = &imgPurp5Lit, .visible = false},
    {NAMED(welPurpNumLit), .index = 6, .geometry = {879, 1010, 32, 32}, .picture = &imgPurp6Lit, .visible = false},
    {NAMED(welPurpNumLit), .index = 7, .geometry = {915, 1010, 32, 32}, .picture = &imgPurp7Lit, .visible = false},
    {NAMED(welPurpNumLit), .index = 8, .geometry = {951, 1010, 32, 32}, .picture = &imgPurp8Lit, .visible = false},
    {NAMED(welPurpNumLit), .index = 9, .geometry = {987, 1010, 32, 32}, .picture = &imgPurp9Lit, .visible = false},
    {NAMED(welPurpNumUnlit), .index = 0, .geometry = {663, 1050, 32, 32}, .picture = &imgPurp0Unlit, .visible = false},
    {NAMED(welPurpNumUnlit), .index = 1, .geometry = {699, 1050, 32, 32}, .picture = &imgPurp1Unlit, .visible = false},
    {NAMED(welPurpNumUnlit), .index = 2, .geometry = {735, 1050, 32, 32}, .picture = &imgPurp2Unlit, .visible = false},
    {NAMED(welPurpNumUnlit), .index = 3, .geometry = {771, 1050, 32, 32}, .picture = &imgPurp3Unlit, .visible = false},
    {NAMED(welPurpNumUnlit), .index = 4, .geometry = {807, 1050, 32, 32}, .picture = &imgPurp4Unlit, .visible = false},
    {NAMED(welPurpNumUnlit), .index = 5, .geometry = {843, 1050, 32, 32}, .picture = &imgPurp5Unlit, .visible = false},
    {NAMED(welPurpNumUnlit), .index = 6, .geometry = {879, 1050, 32, 32}, .picture = &imgPurp6Unlit, .visible = false},
    {NAMED(welPurpNumUnlit), .index = 7, .geometry = {915, 1050, 32, 32}, .picture = &imgPurp7Unlit, .visible = false},
    {NAMED(welPurpNumUnlit), .index = 8, .geometry = {951, 1050, 32, 32}, .picture = &imgPurp8Unlit, .visible = false},
    {NAMED(welPurpNumUnlit), .index = 9, .geometry = {987, 1050, 32, 32}, .picture = &imgPurp9Unlit, .visible = false},
    {NAMED(lblCheatTone), .geometry = {411, 522, 93, 15}, .visible = false, .text = "..", .align = plat::Align::Left},
};
// clang-format on

#undef NAMED

// Turns the events value of a table row into real handlers. CreateControls passes this function to
// buildDesign along with the table, so the rows stay plain data and the member function pointers
// for the mouse stand in one place. The timers do not come through here: their rows carry a
// handler of their own in the action field, as tmrWalk does with tmrWalk_Action.
void bindEvents(plat::DesignBinder<Win>& b, Events events) {
    // The switch has no default on purpose of coverage: compilers can then warn when an enumerator
    // is added to Events without a case here. Without such a case the new kind would fall through
    // the switch silently, and its canvas would get no handlers from this function.
    switch (events) {
    // None is the first enumerator and so has the value zero. A canvas with this kind, such as a
    // lane strip or a number plate, gets no mouse handlers here, and a press on it does not reach
    // the window through this function.
    case Events::None: break;
    // Press and release are bound as a pair, as in the cases below. One row uses this kind, cnvGo,
    // whose parent is the street light. Its geometry only makes sense in the window's coordinates:
    // x 987 would lie far outside a light 256 wide, while 987 - 807 = 180 and 251 - 1 = 250 put it
    // well inside.
    case Events::Go: b.mouse(&Win::cnvGo_MouseDown, &Win::cnvGo_MouseUp); break;
    // Six rows share this pair of handlers: cnvEggBut 0 to 4, the eggs with number plates, and
    // cnvEggBut 5, the target egg by the melody sign. A change to either handler therefore reaches
    // the target egg as well as the five others, and another egg in the table needs only the Egg
    // kind in its row, not a new case.
    case Events::Egg: b.mouse(&Win::cnvEggBut_MouseDown, &Win::cnvEggBut_MouseUp); break;
    // One row uses this kind, cnvBrush. It has its own pair of handlers although it stands among
    // the eggs, at x 509 and y 329 just above cnvEggBut 2, so a press on the brush is not taken
    // for a press on an egg.
    case Events::Brush: b.mouse(&Win::cnvBrush_MouseDown, &Win::cnvBrush_MouseUp); break;
    }
}

} // namespace

// Sets the attributes of the window itself and makes no control from the table; that is left to
// CreateControls. The two are tied by the size given here, because the geometry in the table is
// written for a window of that size.
void frmStrollway::Layout() {
    installMenuBar(mnuStrollway());
    // The name is kept as a plain character string, so it has to be converted to a QString here.
    // The same constant heads the message box that _mnuSwyPitchRand_Action shows when there is
    // only one pitch to play, so a change to it shows in both places.
    setTitle(QString::fromLatin1(strollway::kGameName));
    // The table's positions depend on this size. The street starts at y 90 and is 460 high, so it
    // ends exactly at the lower edge, 90 + 460 = 550. The pressed eggs are stored at y 645, which
    // is 95 below that edge, and the street light is designed at x 807, which is 32 beyond the
    // right one. The stores are marked invisible as well, but the waiting chicks are not: only
    // their place, from y 841 down, keeps them out of sight until they are moved, so a much taller
    // window would show them.
    setSize(775, 550);
    frame = plat::Frame::Document;
    designedVisible = true;
    MenuBarVisible = true;
    MinimizeButton = true;
    // Set together with the colour on the next line; the flag says that the window has a
    // background colour of its own, and the two should be changed together.
    HasBackColor = true;
    // A muted blue. It is given as red, green and blue from 0 to 255, the same scale as the qRgb
    // fills in the table. The street rectangle covers only x 92 to 410, so a good part of the
    // window is not covered by it and the colour has to suit the labels and pictures placed to its
    // right.
    BackColor = QColor(87, 151, 184);
}

// Works in a fixed order: first the controls are made from the table, then the sound player is
// given three of them, then it gets its way back to the window. The later steps use what the first
// one made, so nothing that touches a control may be moved above it.
void frmStrollway::CreateControls() {
    // The order of the rows matters as much as their contents. The target egg covers x 716 to 756
    // from y 562 down, and the melody sign reaches y 587, so the egg's top 25 pixels lie on the
    // sign; with its row moved above the sign's they would be hidden. Rows that name a parent also
    // stand after that parent's row. The index is independent of this order and of picture
    // numbers: welEggUp 12 holds imgEgg13Up, and welChikWalk 0 holds imgChikWalk1.
    plat::buildDesign(*this, kDesign, bindEvents);
    // All three come from the table: the note player starts with instrument 1, the timer has a
    // period of 125, and the movie player is invisible and also lies left of the window, since
    // -118 + 100 = -18. This must follow buildDesign, which makes them. The timer's action is the
    // window's own tmrSwyPlayer_Action, so its ticks arrive at the window even though snd holds
    // the timer too.
    snd.attach(notStrollway, tmrSwyPlayer, movMelodies);
    // Lets the sound player have a random instrument picked without knowing this class: it calls
    // the stored function, and the window does the work in InstrumentPickRandom. The lambda holds
    // a bare this pointer and does not keep the window alive, so it must not be called once the
    // window is destroyed.
    snd.pickRandomInstrument = [this] { InstrumentPickRandom(); };
}

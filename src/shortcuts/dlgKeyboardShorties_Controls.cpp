// The shortcut editor's construction: its attributes and its 302 designed controls as rows, in
// creation order, which is also the stacking order: each chord label above its tile, the pitch
// tiles above their frame, the hover glow above every chord tile and label. The chord tiles'
// places come from the chord grid; the rows are made from it once, on the first opening.
#include "platform/DesignTable.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shortcuts/ChordGrid.h"
#include "shortcuts/ShortcutRules.h"
#include "shortcuts/dlgKeyboardShorties.h"
#include <array>
#include <utility>

using namespace shortcuts;

namespace {

using Win = dlgKeyboardShorties;
// Names the set of handlers a row wants; bindEvents translates the value into the actual bindings.
enum class Events { None, ChordTile, PitchTile, OK, Field, Glow };
using Row = plat::DesignRow<Win, Events>;
#define NAMED(member) PLAT_MEMBER(Row, member)

// The sum of what makeTable adds: 75 chord tiles and 75 labels, 12 pitch tiles and 12 labels, 36
// pitch stores, 75 chord stores, 11 glow stores and 6 single controls. It is also the table's
// size, so it has to change with the rows.
constexpr int kControls = 302;
constexpr int kTileSize = 46, kPitchSize = 58, kPitchWellSize = 62, kGlowWellSize = 32;
constexpr int kChordLabelHeight = 25;
constexpr int kPitchTop = 22, kPitchLabelTop = 91, kPitchLabelHeight = 20;
constexpr int kGlowRestLeft = 0, kGlowRestTop = 443;
const char* const kFont = "Arial Black";

// Tile 0 stands one pixel right of the row's rule, so tiles 0 and 1 share the column x = 92.
int pitchLeft(int i) { return i == 0 ? 35 : 34 + 58 * i; }

// One picture store per index, each a function as a row wants it: the picture that `Name`
// names for index K.
QString unlitName(int k) { return pitchPictureName(QStringLiteral("imgChordPitchBig"), k); }
QString litName(int k) { return pitchPictureName(QStringLiteral("imgChordPitchBigLit"), k); }
QString offName(int k) { return pitchPictureName(QStringLiteral("imgChordPitchBigOff"), k); }
// Name and K are template arguments, so every picture gets a plain function of its own that a row
// can hold as a pointer. The name is looked up when that function is called, not when the row is
// made.
template <QString (*Name)(int), int K>
plat::PicturePtr namedPicture() {
    return pictureByName(Name(K));
}
// Expands the sequence 0, 1, 2 and so on into one function pointer per index, so entry K names
// picture K. No picture is fetched here, which lets the arrays below be constexpr.
template <QString (*Name)(int), size_t... K>
constexpr std::array<plat::PictureFn, sizeof...(K)> pictures(std::index_sequence<K...>) {
    return {&namedPicture<Name, int(K)>...};
}
constexpr auto kUnlit = pictures<unlitName>(std::make_index_sequence<kPitchTiles>());
constexpr auto kLit = pictures<litName>(std::make_index_sequence<kPitchTiles>());
constexpr auto kOff = pictures<offName>(std::make_index_sequence<kPitchTiles>());
constexpr auto kChordPictures = pictures<chordPictureName>(std::make_index_sequence<kChordTiles>());
constexpr auto kGlowPictures = pictures<glowPictureName>(std::make_index_sequence<kPositionCodes>());

// The tile starts hidden and blank. Event_Open gives it its picture from welKord and shows it if
// the editor was opened for chords and the level reaches it.
Row chordTile(int i) {
    const ChordPlace& p = chordPlace(i);
    return {NAMED(cnvKord),
            .index = i,
            .geometry = {p.tileLeft, p.tileTop, kTileSize, kTileSize},
            .picture = &imgTileBlank0,
            .visible = false,
            .events = Events::ChordTile};
}

Row chordLabel(int i) {
    const ChordPlace& p = chordPlace(i);
    return {NAMED(lblChord),
            .index = i,
            .geometry = {p.labelLeft, p.labelTop, p.labelWidth, kChordLabelHeight},
            .visible = false,
            .parent = p.labelOnTile ? plat::ParentRef{"cnvKord", i} : plat::ParentRef{},
            .text = p.text,
            .font = kFont,
            .textSize = p.textSize,
            .align = plat::Align::Center};
}

// Completes a row that so far names just its member. The store stays hidden; the window's handlers
// read its Image and put that on a visible canvas.
Row well(Row row, int i, int left, int top, int size, plat::PictureFn picture) {
    row.index = i;
    row.geometry = {left, top, size, size};
    row.picture = picture;
    row.visible = false;
    return row;
}

using Table = plat::DesignRows<Row, kControls>;

Table makeTable() {
    Table t;
    for (int i : kChordTileOrder) {
        t.add(chordTile(i));
        // A label that does not stand on its tile is left to the kHeldBackLabels loop. The two
        // have to agree on the chords, or a label would be added twice or not at all.
        if (chordPlace(i).labelOnTile) t.add(chordLabel(i));
    }
    t.add({NAMED(cnvOK), .geometry = {581, 249, 58, 58}, .picture = &imgCheckUp, .events = Events::OK});
    t.add({NAMED(cnvPitchFrame1), .geometry = {20, 14, 727, 76}, .picture = &imgChordPitchFrame});
    // The tiles rest on the Off picture, the same one cnvPitch_MouseExit puts back. They run from
    // left 35 and 92 to 34 + 58 * 11 = 672 for the last.
    for (int i = 0; i < kPitchTiles; ++i)
        t.add({NAMED(cnvPitch), .index = i, .geometry = {pitchLeft(i), kPitchTop, kPitchSize, kPitchSize},
               .picture = kOff[i], .parent = {"cnvPitchFrame1"}, .events = Events::PitchTile});
    // Design texts only: Event_Open overwrites all twelve with the current keys, so a space then
    // reads SP instead of SPACE.
    static const char* const kPitchTexts[kPitchTiles] = {"SPACE", "u", "j", "i", "k", "l",
                                                         "o",     ";", "e", "d", "r", "f"};
    for (int i = 0; i < kPitchTiles; ++i)
        t.add({NAMED(lblPitch), .index = i, .geometry = {pitchLeft(i), kPitchLabelTop, kPitchSize, kPitchLabelHeight},
               .text = kPitchTexts[i], .font = kFont, .textSize = 14, .align = plat::Align::Center});
    for (int i : kHeldBackLabels) t.add(chordLabel(i));
    t.add({NAMED(StaticText1), .geometry = {185, 239, 93, 87}, .text = "Keyboard shortcuts are case sensitive.",
           .font = kFont, .textSize = 14, .align = plat::Align::Center, .multiline = true, .transparent = false,
           .fill = modVars::BC.rgb()});
    // The X is never meant as a key: hovering over a pitch tile or choosing a chord tile fills the
    // field from that tile's label before it opens.
    t.add({NAMED(txtShortcut), .geometry = {527, 443, 55, 34}, .visible = false, .events = Events::Field, .text = "X",
           .font = kFont, .textSize = 16, .align = plat::Align::Center, .limitText = 1});
    t.add({NAMED(lblNewCut), .geometry = {177, 448, 344, 22}, .visible = false,
           .text = "Enter the new keyboard shortcut:", .font = kFont, .textSize = 18, .align = plat::Align::Left});
    // These three chords are absent from kChordTileOrder. Their labels are added whatever
    // labelOnTile says, because the first loop never reaches them.
    for (int i : {0, 1, 2}) {
        t.add(chordTile(i));
        t.add(chordLabel(i));
    }
    // The picture stores, below the window where nobody sees them.
    for (int i = 0; i < kPitchTiles; ++i) {
        // The step of 62 equals the well size, so neighbours in a row touch without overlapping.
        t.add(well({NAMED(welPitchLit)}, i, 20 + 62 * i, 597, kPitchWellSize, kLit[i]));
        t.add(well({NAMED(welPitchUnlit)}, i, 20 + 62 * i, 671, kPitchWellSize, kUnlit[i]));
        t.add(well({NAMED(welPitchOff)}, i, 20 + 62 * i, 764, kPitchWellSize, kOff[i]));
    }
    for (int k = 0; k < kChordTiles; ++k) {
        const PicturePlace at = chordPicturePlace(k);
        // One column per group and one line per place: chord 44, group 4 and place 20, stands at
        // left 150, top 838 + 26 * 19 = 1332. The step of 26 is less than the tile size, so wells
        // overlap, which is harmless while they are hidden.
        t.add(well({NAMED(welKord)}, k, at.group == 1 ? -25 : 50 * (at.group - 1), 838 + 26 * (at.place - 1), kTileSize,
                   kChordPictures[k]));
    }
    // The index is a chord's position code, which cnvKord_MouseEnter reads from KordProperties to
    // pick the glow.
    for (int c = 0; c < kPositionCodes; ++c)
        t.add(well({NAMED(welKordGlow)}, c, 20 + 40 * c, 538, kGlowWellSize, kGlowPictures[c]));
    t.add({NAMED(cnvKordGlow), .geometry = {kGlowRestLeft, kGlowRestTop, kTileSize, kTileSize}, .visible = false,
           .events = Events::Glow});
    return t;
}

#undef NAMED

void bindEvents(plat::DesignBinder<Win>& b, Events e) {
    switch (e) {
    case Events::None: break;
    // There is no exit handler here: entering a tile lays the glow over it, and the glow's own
    // exit hides it again.
    case Events::ChordTile:
        b.mouseUp(&Win::cnvKord_MouseUp);
        b.mouseDown(&Win::cnvKord_MouseDown);
        b.mouseEnter(&Win::cnvKord_MouseEnter);
        break;
    case Events::PitchTile:
        b.mouseDown(&Win::cnvPitch_MouseDown);
        b.mouseEnter(&Win::cnvPitch_MouseEnter);
        b.mouseExit(&Win::cnvPitch_MouseExit);
        b.mouseUp(&Win::cnvPitch_MouseUp);
        break;
    case Events::OK: b.mouse(&Win::cnvOK_MouseDown, &Win::cnvOK_MouseUp); break;
    case Events::Field:
        // The key press sets bChangeMe, without which SetNewText returns at once. That keeps the
        // setText calls that merely fill the field from taking a key.
        b.keyDown(&Win::txtShortcut_KeyDown);
        b.textChange(&Win::txtShortcut_TextChange);
        break;
    case Events::Glow: b.mouseExit(&Win::cnvKordGlow_MouseExit); break;
    }
}

} // namespace

void dlgKeyboardShorties::Layout() {
    setTitle(QStringLiteral("Keyboard Shortcuts"));
    // The stores start at top 538, beyond this height of 485.
    setSize(775, 485);
    frame = plat::Frame::MovableModal;
    MenuBarVisible = false;
}

void dlgKeyboardShorties::CreateControls() {
    // One table can serve later openings because its rows name members of the class, not of one
    // window; the window to fill is passed as *this.
    static const Table kTable = makeTable();
    plat::buildDesign(*this, kTable, bindEvents);
}

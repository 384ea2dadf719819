/*
 * Maps egg, dye and size numbers to catalogue pictures and lays out a dialog's row of colour eggs.
 * The tables hold functions, so a picture is fetched only when one is asked for.
 */
#include "eggs/PaintPictures.h"
#include "shared/modLookupsMusic.h"
#include "shell/Resources.h"

namespace paint {

namespace {
using PictureFn = plat::PicturePtr (*)();
constexpr PictureFn kEggs[] = {imgPEgg00, imgPEgg01, imgPEgg02, imgPEgg03, imgPEgg04, imgPEgg05, imgPEgg06, imgPEgg07,
                               imgPEgg08, imgPEgg09, imgPEgg10, imgPEgg11, imgPEgg12, imgPEgg13, imgPEgg14, imgPEgg15};
// The carton rows have no blank egg, so entry 0 is dye 1 and lookups subtract one.
constexpr PictureFn kFront[] = {imgPFEgg01, imgPFEgg02, imgPFEgg03, imgPFEgg04, imgPFEgg05,
                                imgPFEgg06, imgPFEgg07, imgPFEgg08, imgPFEgg09, imgPFEgg10,
                                imgPFEgg11, imgPFEgg12, imgPFEgg13, imgPFEgg14, imgPFEgg15};
constexpr PictureFn kBack[] = {imgPBEgg01, imgPBEgg02, imgPBEgg03, imgPBEgg04, imgPBEgg05,
                               imgPBEgg06, imgPBEgg07, imgPBEgg08, imgPBEgg09, imgPBEgg10,
                               imgPBEgg11, imgPBEgg12, imgPBEgg13, imgPBEgg14, imgPBEgg15};
constexpr PictureFn kSizeButtons[2][4] = {{imgPntScrBk0, imgPntScrBk1, imgPntScrBk2, imgPntScrBk3},
                                          {imgPntScr0, imgPntScr1, imgPntScr2, imgPntScr3}};

int dye(int n) { return n >= 1 && n <= kDyes ? n : kDyes; }
} // namespace

plat::PicturePtr eggPicture(int n) { return kEggs[n >= 0 && n <= kDyes ? n : 0](); }
plat::PicturePtr frontRowPicture(int n) { return kFront[dye(n) - 1](); }
plat::PicturePtr backRowPicture(int n) { return kBack[dye(n) - 1](); }
// Unlike the egg lookups, the size is used as an index unchecked, so it must be 0..3.
plat::PicturePtr sizeButtonPicture(int size, bool shown) { return kSizeButtons[shown ? 1 : 0][size](); }

void placeEggRow(const plat::ControlArray<plat::Canvas>& eggs, int left, int top, int width, int level) {
    // Whole-number division: level 0 with width 300 gives steps of 100 and eggs at left + 100 and
    // left + 200.
    const int step = width / (level + 3);
    const std::vector<int> colours = modLookups::EggArray(level + 1);
    int x = left;
    for (int i = 0; i < 12; ++i) {
        x += step;
        plat::Canvas* egg = eggs(i);
        // The position has already advanced, so a missing control leaves a gap and later eggs keep
        // their places.
        if (!egg) continue;
        egg->Left = x;
        egg->Top = top;
        const bool shown = i < int(colours.size());
        egg->Visible = shown;
        egg->Backdrop = shown ? eggPicture(colours[i]) : eggPicture(0);
    }
}

} // namespace paint

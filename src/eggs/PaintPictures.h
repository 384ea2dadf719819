#pragma once
// The egg pictures by number, as the egg game and its dialogs pick them: the egg on the field
// (0 blank, 1..15 the dyes) and the same dye seen in a carton's front or back row (1..15).
// Each is the catalogue's one shared picture, so it can be compared by identity. The size
// buttons of the two statistics windows. And the row of a level's colour eggs that the score
// and level dialogs show.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Picture.h"

namespace paint {

constexpr int kDyes = 15;
plat::PicturePtr eggPicture(int n);      // 0..15; the blank egg for any other number
plat::PicturePtr frontRowPicture(int n); // 1..15; the number-15 picture for any other number
plat::PicturePtr backRowPicture(int n);
// Game size 0..3's button: lit when that size is shown, dark otherwise.
plat::PicturePtr sizeButtonPicture(int size, bool shown);

// Eggs 0..11 of `eggs` on the line `top`, one per colour category of level index `level` in
// category order, their lefts on the inner points that cut `width` from `left` into level + 3
// equal steps; the others hidden and blank.
void placeEggRow(const plat::ControlArray<plat::Canvas>& eggs, int left, int top, int width, int level);

} // namespace paint

#pragma once
// What the level-up tests share: the category boundaries as the egg game's opening fills them,
// and progress tables written as their open sizes from level index 0 up.
#include "eggs/PaintLvlUpRules.h"
#include <initializer_list>

namespace testsupport {
lvlup::Boundaries gameBoundaries();
// Level index k gets the k-th value; the levels after the list are not reached (-1).
lvlup::Progress progress(std::initializer_list<int> open);
} // namespace testsupport

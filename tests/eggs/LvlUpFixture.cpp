/*
 * Fills the shared category table before taking the level-up boundaries, and pads a short list of
 * open sizes to a full progress table with -1.
 */
#include "LvlUpFixture.h"
#include "eggs/PaintLvlUpTables.h"
#include "shared/modLookupsMusic.h"
#include <algorithm>

namespace testsupport {
lvlup::Boundaries gameBoundaries() {
    modLookups::FillPaintCatBown();
    return lvlup::boundariesNow();
}

lvlup::Progress progress(std::initializer_list<int> open) {
    lvlup::Progress p;
    p.fill(-1);
    std::copy(open.begin(), open.end(), p.begin());
    return p;
}
} // namespace testsupport

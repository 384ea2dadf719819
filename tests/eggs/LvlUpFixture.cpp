#include "LvlUpFixture.h"
#include "shared/modLookupsMusic.h"
#include "shared/modVars.h"
#include <algorithm>

namespace testsupport {
lvlup::Boundaries gameBoundaries() {
    modLookups::FillPaintCatBown();
    lvlup::Boundaries b{};
    for (int k = 0; k < lvlup::kLevels; ++k) b[k] = modVars::iPaintCatBown(k);
    return b;
}

lvlup::Progress progress(std::initializer_list<int> open) {
    lvlup::Progress p;
    p.fill(-1);
    std::copy(open.begin(), open.end(), p.begin());
    return p;
}
}

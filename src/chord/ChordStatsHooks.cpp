/*
 * Hands out chord tile pictures through one replaceable source function held in a local static; a
 * bad id, an unset source or a null picture gives the blank tile.
 */
#include "chord/ChordStatsHooks.h"
#include "chord/ChordStatsRules.h"
#include "shell/Resources.h"

namespace chordstats {

namespace {
std::function<plat::PicturePtr(int)>& source() {
    static std::function<plat::PicturePtr(int)> s;
    return s;
}
} // namespace

plat::PicturePtr ChordTile(int chord) {
    plat::PicturePtr p;
    if (chord >= 0 && chord < kChords && source()) p = source()(chord);
    return p ? p : imgTileBlank();
}

void setChordTileSource(std::function<plat::PicturePtr(int)> s) { source() = std::move(s); }

} // namespace chordstats

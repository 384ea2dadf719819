// The vats and the egg field: the vat row of each level with its key labels, parked vats, the
// category of a pitch at the game's boundaries, the eggs of a game made, placed and given
// their pitches, and the tint of each category.
#include "PaintFixture.h"
#include "shared/modLookupsMusic.h"

using testsupport::PaintTest;

namespace {

// Calls the window's own methods directly and reads the resulting controls. The level reaches them
// through modVars and iVatQty, which is the highest vat index and not the number of vats: level
// index 0 has iVatQty 1 and two vats. Categories depend on the boundaries in iRgns, which are
// there only once a game has started.
class PaintField : public PaintTest {};

TEST_F(PaintField, VatRowOfEachLevelAndItsKeyLabels) {
    open();
    modVars::bPntShowShorties = true;
    // The first index of sPaintKeys is iVatQty, so row 11 belongs to the twelve vats of level
    // index 10 and row 1 to the two vats of level index 0.
    modVars::sPaintKeys(11, 3) = QStringLiteral("(spacebar)");
    modVars::sPaintKeys(1, 1) = QStringLiteral(" ");
    for (int level = 0; level < paint::kLevels; ++level) {
        SCOPED_TRACE(level);
        modVars::iPaintCurLevel = level;
        w->iVatQty = level + 1;
        w->VatPlace();
        const int width = paint::vatWidth(level + 1);
        for (int v = 0; v < 12; ++v) {
            plat::Canvas* vat = w->cnvVat(v);
            // At level index 0 this parks vats 2 to 11; at level index 10 none are left to park.
            if (v > level + 1) {
                EXPECT_EQ(vat->Top.get(), 750) << "parked";
                EXPECT_FALSE(w->lblShorty(v)->Visible);
                continue;
            }
            EXPECT_EQ(vat->Top.get(), 441);
            EXPECT_EQ(vat->Left.get(), 10 + v * (width + 2));
            EXPECT_EQ(vat->Width.get(), width);
            EXPECT_EQ(vat->Height.get(), 99);
            // The pictures are numbered by level and vat: vat 3 of level index 2 uses 203.
            EXPECT_EQ(vat->Backdrop.get(), w->welVat(100 * level + v)->Image.get());
            plat::Label* key = w->lblShorty(v);
            EXPECT_TRUE(key->Visible);
            EXPECT_EQ(key->Left.get(), vat->Left.get());
            EXPECT_EQ(key->Top.get(), 491);
            EXPECT_EQ(key->Width.get(), width);
        }
    }
    // The loop ended at level index 10, so these labels come from row 11.
    EXPECT_EQ(w->lblShorty(3)->Text.get(), QStringLiteral("_")) << "the space bar, stored as \"(spacebar)\"";
    EXPECT_EQ(w->lblShorty(11)->Text.get(), QStringLiteral(";"));
    // Twelve vats are 46 wide with a gap of 2, and 10 + 11 * 48 = 538.
    EXPECT_EQ(w->cnvVat(11)->Left.get(), 538);

    // Level 1: 285 wide at 10 and 297; " " shows as "_" too.
    modVars::iPaintCurLevel = 0;
    // Going back from twelve vats to two also shows that a second layout replaces the first.
    w->iVatQty = 1;
    modVars::bPntShowShorties = false;
    w->VatPlace();
    EXPECT_EQ(w->cnvVat(1)->Left.get(), 297);
    EXPECT_EQ(w->lblShorty(1)->Text.get(), QStringLiteral("_"));
    EXPECT_EQ(w->lblShorty(0)->Text.get(), QStringLiteral("s"));
    EXPECT_FALSE(w->lblShorty(0)->Visible) << "labels follow the option";

    w->VatHide();
    for (int v = 0; v < 12; ++v) {
        EXPECT_EQ(w->cnvVat(v)->Top.get(), 750);
        EXPECT_FALSE(w->lblShorty(v)->Visible);
    }
}

TEST_F(PaintField, CategoryFollowsTheGamesBoundaries) {
    open();
    for (int p : {0, 74, 75, 179}) EXPECT_EQ(w->GiveVatCat(p), 0) << "no game yet";
    startGame(2, paint::Large);
    // Three boundaries make four categories, and a boundary pitch belongs to the category above
    // it: 44 is in 0, 45 in 1.
    EXPECT_EQ(w->iRgns, (std::vector<int>{45, 75, 120}));
    const std::pair<int, int> cases[] = {{44, 0}, {45, 1}, {119, 2}, {120, 3}, {179, 3}};
    for (auto [p, c] : cases) EXPECT_EQ(w->GiveVatCat(p), c) << p;
}

TEST_F(PaintField, EggsOfEachGameSizeOnTheFieldWithTheirPitches) {
    open();
    struct {
        int level, size;
        // Eggs are shared evenly and the remainder goes one each to the lowest categories: 288
        // over five is 57 with 3 left, hence 58, 58, 58, 57, 57. Rows with zeros use just two
        // neighbouring categories.
        std::vector<int> perCategory;
    } cases[] = {
        {0, paint::Small, {36, 36}},
        {3, paint::Small, {0, 0, 0, 36, 36}},
        {3, paint::Large, {58, 58, 58, 57, 57}},
        {5, paint::Jumbo, {83, 83, 82, 82, 82, 82, 82}},
        {10, paint::Medium, {0, 0, 0, 72, 72, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " size " << c.size);
        startGame(c.level, c.size);
        const int n = paint::eggCount(c.size);
        ASSERT_EQ(int(w->iEggs.size()), n);
        // iEggsInPlay holds the index of the last egg, one less than the count.
        EXPECT_EQ(w->iEggsInPlay, n - 1);
        EXPECT_EQ(w->lblNewEggs->Text.get(), QString::number(n));
        std::vector<int> counts(c.level + 2, 0);
        for (int i = 0; i < n; ++i) {
            ++counts[w->GiveVatCat(w->iEggs[i])];
            plat::Canvas* egg = w->cnvEgg(i);
            EXPECT_TRUE(egg->Visible);
            EXPECT_EQ(egg->Backdrop.get(), imgPEgg00());
            EXPECT_GE(egg->Left.get(), 10);
            EXPECT_LE(egg->Left.get(), 558);
            EXPECT_GE(egg->Top.get(), 217);
            EXPECT_LE(egg->Top.get(), 411);
        }
        EXPECT_EQ(counts, c.perCategory);
        w->bGameOn = false; // the next case starts a new game
    }
}

TEST_F(PaintField, EggControlsAreMadeOnceAndReused) {
    open();
    startGame(0, paint::Jumbo);
    // The highest index made, so 575 stands for 576 controls.
    EXPECT_EQ(w->iEggsCreated, 575);
    EXPECT_EQ(w->cnvEgg.count(), 576);
    plat::Canvas* last = w->cnvEgg(575);
    w->bGameOn = false;
    startGame(0, paint::Small);
    EXPECT_EQ(w->cnvEgg.count(), 576) << "a smaller game makes none";
    // The same pointer proves that the control was kept and not made again.
    EXPECT_EQ(w->cnvEgg(575), last);
    EXPECT_TRUE(last->Visible) << "eggs beyond the game are not touched";
}

TEST_F(PaintField, SpotsAreDrawnXBeforeYFromTheSharedGenerator) {
    open();
    modVars::iPaintCurSize = paint::Small;
    modVars::bPntAnimOff = false;
    // A second generator with the same seed foretells the draws. The shared one is seeded right
    // before EggMake, as a draw in between would shift every spot.
    plat::Random replay(4242);
    modVars::XX.setSeed(4242);
    w->EggMake();
    for (int i = 0; i < 72; ++i) {
        // Declarators are evaluated from left to right, so x is drawn before y, egg by egg. With
        // animation on, the spots are only stored in iNewEgg while the eggs wait hidden.
        const int x = replay.InRange(10, 558), y = replay.InRange(217, 411);
        EXPECT_EQ(w->iNewEgg[i], (std::array<int, 2>{x, y})) << i;
        EXPECT_EQ(w->cnvEgg(i)->Left.get(), 369) << "waiting at the hen";
        EXPECT_EQ(w->cnvEgg(i)->Top.get(), 174);
        EXPECT_FALSE(w->cnvEgg(i)->Visible);
    }
}

TEST_F(PaintField, TintOfEachCategoryIsItsVatsColour) {
    open();
    for (int level = 0; level < paint::kLevels; ++level) {
        // GiveEggPic receives only the category, so the level has to be set here first.
        w->iVatQty = level + 1;
        const std::vector<int> colours = modLookups::EggArray(level + 1);
        for (int c = 0; c <= level + 1; ++c) {
            EXPECT_EQ(w->GiveEggPic(c), w->welEgg(colours[c])->Image.get()) << level << "/" << c;
            EXPECT_NE(w->GiveEggPic(c), imgPEgg00());
        }
    }
}

} // namespace

// The picture and tone catalogue: the generated files, the accessors' loading rules and
// PlayMicro.
#include "TestSupport.h"
#include "platform/Files.h"
#include "shared/modLookupsMusic.h"
#include "shell/Resources.h"
#include "shell/modActionsMicro.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <vector>

namespace {

// The folder the build generates, whatever a test points the program at meanwhile.
QString builtResources() {
    static const QString dir = plat::Folders::resources();
    return dir;
}

QString builtFile(const QString& file) { return builtResources() + "/" + file; }

class ResourcesTest : public testsupport::AppTest {
protected:
    void SetUp() override {
        builtResources();
        AppTest::SetUp();
        catalogue::forgetAll();
    }
    void TearDown() override {
        plat::Folders::setResources(QString());
        catalogue::forgetAll();
        AppTest::TearDown();
    }
    // An empty resource folder of our own.
    QString useEmptyFolder() {
        dir = std::make_unique<QTemporaryDir>();
        plat::Folders::setResources(dir->path());
        return dir->path();
    }
    void copyIn(const QString& file) {
        ASSERT_TRUE(QFile::copy(builtFile(file), dir->path() + "/" + file)) << file.toStdString();
    }
    std::vector<QString> tonesPlayed() const {
        std::vector<QString> out;
        for (const auto& e : sound->events)
            if (e.type == plat::SoundEvent::Tone) out.push_back(QFileInfo(e.player).fileName());
        return out;
    }
    std::unique_ptr<QTemporaryDir> dir;
};

TEST_F(ResourcesTest, EveryCatalogueNameHasItsFileInTheRightFormatAndCase) {
    ASSERT_EQ(catalogue::pictureCount(), 587);
    int transparent = 0;
    QSet<QString> names;
    for (int i = 0; i < catalogue::pictureCount(); ++i) {
        const auto& e = catalogue::pictureEntry(i);
        const QString file = QString::fromLatin1(e.file);
        SCOPED_TRACE(file.toStdString());
        names.insert(QString::fromLatin1(e.name));
        transparent += e.whiteTransparent;
        EXPECT_EQ(catalogue::pictureIndex(QString::fromLatin1(e.name)), i);
        QFile f(builtFile(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.read(8);
        if (file.endsWith(".bmp")) EXPECT_TRUE(head.startsWith("BM"));
        else EXPECT_EQ(head, QByteArray("\x89PNG\r\n\x1a\n", 8));
        // Drawn, not blank: at least three colours.
        const QImage img(builtFile(file));
        ASSERT_FALSE(img.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < img.height() && colours.size() < 3; y += 2)
            for (int x = 0; x < img.width(); ++x) colours.insert(img.pixel(x, y) | 0xff000000);
        EXPECT_GE(colours.size(), 3);
    }
    EXPECT_EQ(names.size(), 587);
    EXPECT_EQ(transparent, 211);
    // The frog files differ in the case of their extension, and only the catalogue's case exists.
    EXPECT_TRUE(QFileInfo::exists(builtFile("imgFroga0.PNG")));
    EXPECT_FALSE(QFileInfo::exists(builtFile("imgFroga0.png")));
    EXPECT_TRUE(QFileInfo::exists(builtFile("imgFrog0.png")));
    EXPECT_FALSE(QFileInfo::exists(builtFile("imgFrog0.PNG")));
    for (int n = 0; n < catalogue::kToneCount; ++n)
        EXPECT_GT(QFileInfo(builtFile(catalogue::toneFileName(n))).size(), 1000) << n;
    EXPECT_EQ(catalogue::toneFileName(42), "s042.mp3");
}

TEST_F(ResourcesTest, PicturesHaveTheSizeOfTheControlsThatShowThem) {
    const struct {
        const char* file;
        int w, h;
    } sizes[] = {
        {"imgChordShow1.bmp", 56, 56},
        {"imgPaintMain.bmp", 54, 52},
        {"imgButtonMultiPlayerUp.bmp", 59, 57},
        {"imgChordPad.bmp", 55, 27},
        {"imgButtonRedUp.bmp", 40, 26},
        {"imgArrowPushLeftDk.bmp", 41, 25},
        {"imgBox.bmp", 58, 58},
        {"imgBoxCut.bmp", 58, 58},
        {"imgBoxLid.bmp", 23, 56},
        {"imgConveyor1.bmp", 390, 40},
        {"imgInt05.bmp", 32, 32},
        {"imgInt11xoff.bmp", 32, 32},
        {"imgSign2.bmp", 56, 60},
        {"imgSwitchAuto.bmp", 94, 88},
        {"imgDropTube.bmp", 88, 90},
        {"imgClaw1.bmp", 35, 66},
        {"imgClaw2.bmp", 36, 64},
        {"imgPunchGlove.bmp", 83, 42},
        {"imgPunchTube.bmp", 87, 55},
        {"imgBasket.bmp", 137, 137},
        {"imgPlayNext.bmp", 110, 50},
        {"imgChord420.bmp", 46, 46},
        {"imgTileBlank.bmp", 46, 46},
        {"imgTileGlow10.bmp", 46, 46},
        {"imgChordPitch12.bmp", 38, 38},
        {"imgChordPitchLit00.bmp", 38, 38},
        {"imgChordPitchBig00.bmp", 58, 58},
        {"imgChordPitchBigOff11.bmp", 58, 58},
        {"imgChordPitchFrame.bmp", 727, 76},
        {"imgCheckUp.bmp", 58, 58},
        {"imgCArrowRtOff.bmp", 41, 25},
        {"imgFly.bmp", 22, 23},
        {"imgPond.bmp", 800, 92},
        {"imgPadRotate09.bmp", 55, 27},
        {"imgBigBugDn.bmp", 77, 82},
        {"imgFroga5.PNG", 84, 60},
        {"imgFrog0.png", 84, 60},
        {"imgEgg13Up.bmp", 40, 60},
        {"imgEggOffDn.bmp", 40, 60},
        {"imgSwy13.bmp", 83, 27},
        {"imgThs3.bmp", 41, 24},
        {"imgGn1.bmp", 22, 24},
        {"imgBlue5Unlit.bmp", 22, 24},
        {"imgChik4.bmp", 58, 67},
        {"imgChikWalk2.bmp", 81, 70},
        {"imgStreetSign.bmp", 266, 138},
        {"imgStreetSignY.bmp", 264, 136},
        {"imgWalkSign1.bmp", 47, 70},
        {"imgButGoDn.bmp", 62, 60},
        {"imgStreetlight.bmp", 256, 536},
        {"imgStreetStrip2.bmp", 18, 504},
        {"imgArrowLeftYOff.bmp", 42, 26},
        {"imgPEgg00.bmp", 22, 29},
        {"imgVat0000.bmp", 285, 99},
        {"imgVat0401.bmp", 94, 99},
        {"imgVat1011.bmp", 46, 99},
        {"imgPBEgg01.bmp", 20, 26},
        {"imgPFEgg01.bmp", 20, 23},
        {"imgEggCartonOpen.bmp", 155, 99},
        {"imgEggCartonClsd.bmp", 155, 43},
        {"imgChicken.bmp", 122, 191},
        {"imgMult00.bmp", 37, 78},
        {"imgMultCup.bmp", 18, 38},
        {"imgMultShelf.bmp", 282, 47},
        {"imgPEggTwin0.bmp", 42, 29},
        {"imgPntButUp.bmp", 57, 38},
        {"imgChkRed.bmp", 123, 110},
        {"imgNest2.bmp", 187, 182},
        {"imgPntScr0.bmp", 14, 29},
        {"imgPntScrBk3.bmp", 44, 97},
    };
    for (const auto& s : sizes) {
        const QImage img(builtFile(s.file));
        EXPECT_EQ(img.size(), QSize(s.w, s.h)) << s.file;
    }
}

TEST_F(ResourcesTest, ThePictureIsReadOnceAndSharedForTheRun) {
    useEmptyFolder();
    copyIn("imgBox.bmp");
    const plat::PicturePtr first = imgBox();
    ASSERT_TRUE(first && first->isLoaded());
    EXPECT_EQ(first->Width(), 58);
    // Gone from the disk: the held picture is all that is asked for.
    QFile::remove(dir->path() + "/imgBox.bmp");
    EXPECT_EQ(imgBox(), first);
    EXPECT_EQ(pictureByName("imgBox"), first);
    EXPECT_TRUE(first->isLoaded());
}

TEST_F(ResourcesTest, AMissingPictureLoadsIntoTheSameObjectOnceItsFileAppears) {
    useEmptyFolder();
    const plat::PicturePtr early = imgBoxLid();
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->isLoaded());
    EXPECT_EQ(imgBoxLid(), early);
    copyIn("imgBoxLid.bmp");
    const plat::PicturePtr later = imgBoxLid();
    EXPECT_EQ(later, early);
    EXPECT_TRUE(later->isLoaded());
    EXPECT_TRUE(later->whiteTransparent());
    EXPECT_EQ(later->Height(), 56);
}

TEST_F(ResourcesTest, FileNamesAreLookedUpInTheirExactCase) {
    useEmptyFolder();
    // The other letter case of each frog's extension is not its file.
    QFile::copy(builtFile("imgFroga0.PNG"), dir->path() + "/imgFroga0.png");
    QFile::copy(builtFile("imgFrog0.png"), dir->path() + "/imgFrog0.PNG");
    EXPECT_FALSE(imgFroga0()->isLoaded());
    EXPECT_FALSE(imgFrog0()->isLoaded());
    copyIn("imgFroga0.PNG");
    copyIn("imgFrog0.png");
    EXPECT_TRUE(imgFroga0()->isLoaded());
    EXPECT_TRUE(imgFrog0()->isLoaded());
}

TEST_F(ResourcesTest, WhiteIsTransparentOnlyForPicturesMarkedSo) {
    useEmptyFolder();
    // Same pixels under a transparent name and an opaque one.
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    img.setPixel(1, 1, qRgb(254, 254, 254));
    ASSERT_TRUE(img.save(dir->path() + "/imgChordPitchBig00.bmp", "BMP"));
    ASSERT_TRUE(img.save(dir->path() + "/imgChordPitchBig01.bmp", "BMP"));
    const QImage t = imgChordPitchBig00()->image(), o = imgChordPitchBig01()->image();
    EXPECT_EQ(qAlpha(t.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(t.pixel(1, 1)), 255);
    EXPECT_EQ(qAlpha(o.pixel(0, 0)), 255);
    EXPECT_TRUE(imgTileGlow()->whiteTransparent());
    EXPECT_TRUE(imgTileGlow10()->whiteTransparent());
    EXPECT_FALSE(imgTileBlank()->whiteTransparent());
    EXPECT_FALSE(imgTileBlank10()->whiteTransparent());
}

TEST_F(ResourcesTest, TransparentPicturesLeaveWhiteAroundTheirFigure) {
    // Every T picture has both see-through white and a drawn figure.
    for (int i = 0; i < catalogue::pictureCount(); ++i) {
        const auto& e = catalogue::pictureEntry(i);
        if (!e.whiteTransparent) continue;
        const QImage img(builtFile(QString::fromLatin1(e.file)));
        int white = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) white += (img.pixel(x, y) & 0xffffff) == 0xffffff;
        EXPECT_GT(white, 0) << e.name;
        EXPECT_LT(white, img.width() * img.height() * 9 / 10) << e.name;
    }
}

TEST_F(ResourcesTest, VatsAreDyedTheColourOfTheirCategorysEgg) {
    for (int level = 0; level <= 10; ++level) {
        const std::vector<int> eggs = modLookups::EggArray(level + 1);
        ASSERT_EQ(int(eggs.size()), level + 2);
        for (int k = 0; k <= level + 1; ++k) {
            const QString vat = QString("imgVat%1%2.bmp").arg(level, 2, 10, QChar('0')).arg(k, 2, 10, QChar('0'));
            const QString egg = QString("imgPEgg%1.bmp").arg(eggs[k], 2, 10, QChar('0'));
            // The dye surface of the vat and the body of the egg.
            const QImage v(builtFile(vat));
            EXPECT_EQ(v.pixel(v.width() * 3 / 4, 28), QImage(builtFile(egg)).pixel(11, 20))
                << vat.toStdString() << " " << egg.toStdString();
        }
    }
}

TEST_F(ResourcesTest, AnswerBeltSignsMatchWhereTheBoxesGo) {
    // Wrong answers slide left under sign 1 towards the trash, right ones right under sign 2.
    const QColor trash = QImage(builtFile("imgSign1.bmp")).pixelColor(40, 6);
    const QColor load = QImage(builtFile("imgSign2.bmp")).pixelColor(40, 6);
    EXPECT_GT(trash.red(), trash.green() + 60);
    EXPECT_GT(load.green(), load.red() + 60);
}

TEST_F(ResourcesTest, RoundedButtonsStandOnTheirWindowsColour) {
    // The corners outside a rounded button show the colour of the window behind it.
    const QColor blue(87, 151, 184), black(0, 0, 0);
    // clang-format off
    const std::pair<const char*, QColor> cases[] = {
        {"imgButtonMultiPlayerUp.bmp", blue}, {"imgButtonMultiPlayerDn.bmp", blue},
        {"imgButtonRedUp.bmp", black},        {"imgButtonGreenDn.bmp", black},
        {"imgArrowPushLeftUp.bmp", black},    {"imgArrowPushRightDk.bmp", black},
        {"imgSwitchAuto.bmp", blue},          {"imgPlayNext.bmp", blue},
        {"imgCheckOff.bmp", blue},            {"imgNoteButDn.bmp", blue},
        {"imgCArrowRtOff.bmp", blue},         {"imgChordPitchBig05.bmp", blue},
        {"imgBigBugDn.bmp", blue},            {"imgSign1.bmp", blue}};
    // clang-format on
    for (auto [file, colour] : cases) {
        const QImage img(builtFile(file));
        ASSERT_FALSE(img.isNull()) << file;
        for (QPoint corner : {QPoint(0, 0), QPoint(img.width() - 1, img.height() - 1)})
            EXPECT_EQ(img.pixelColor(corner), colour) << file;
    }
}

// The outermost ring of pixels of a picture of that size, corners too.
std::vector<QPoint> outerRing(const QSize& size) {
    const int r = size.width() - 1, b = size.height() - 1;
    std::vector<QPoint> ring;
    for (int x = 0; x <= r; ++x) ring.insert(ring.end(), {QPoint(x, 0), QPoint(x, b)});
    for (int y = 1; y < b; ++y) ring.insert(ring.end(), {QPoint(0, y), QPoint(r, y)});
    return ring;
}

TEST_F(ResourcesTest, TilesAreDrawnOutToTheirCorners) {
    // One tile picture stands on several grounds (the game window, its dialogs' colours), so
    // each is drawn to its edge: the outermost ring, corners too, is its border's one colour.
    const struct {
        const char* names;
        int count;
    } families[] = {
        {"imgInt\\d\\d", 12},           {"imgInt\\d\\doff", 12},        {"imgChord[1-7]\\d\\d", 75},
        {"imgTileQuestion", 1},         {"imgTileBlank\\d*", 12},       {"imgChordPitch\\d\\d", 13},
        {"imgChordPitchLit\\d\\d", 12}, {"imgChordPitchOff\\d\\d", 12},
    };
    for (const auto& f : families) {
        const QRegularExpression family(QStringLiteral("^%1$").arg(QLatin1String(f.names)));
        int seen = 0;
        for (int i = 0; i < catalogue::pictureCount(); ++i) {
            const auto& e = catalogue::pictureEntry(i);
            if (!family.match(QString::fromLatin1(e.name)).hasMatch()) continue;
            ++seen;
            const QImage img(builtFile(QString::fromLatin1(e.file)));
            ASSERT_FALSE(img.isNull()) << e.name;
            const QRgb border = img.pixel((img.width() - 1) / 2, 0);
            for (QPoint at : outerRing(img.size()))
                ASSERT_EQ(img.pixel(at), border) << e.name << " at " << at.x() << ", " << at.y();
        }
        EXPECT_EQ(seen, f.count) << f.names;
    }
}

TEST_F(ResourcesTest, TheLevelSignsGreenBandIsCentredInsideItsFrame) {
    // The Choose Level sign is yellow with a green band for the level's plates, which leaves the
    // same margin of yellow inside the frame on both sides, on every row of the band.
    const QImage img(builtFile("imgStreetSignY.bmp"));
    ASSERT_EQ(img.size(), QSize(264, 136));
    const int mid = img.width() / 2;
    const QColor yellow = img.pixelColor(mid, 40);
    auto isYellow = [&](int x, int y) {
        const QColor c = img.pixelColor(x, y);
        return std::abs(c.red() - yellow.red()) + std::abs(c.green() - yellow.green()) +
                   std::abs(c.blue() - yellow.blue()) <
               60;
    };
    // The runs of yellow from the middle out to one side: inside the frame the band's margin,
    // outside it the sign's rim.
    auto yellowRuns = [&](int y, int step) {
        std::vector<int> runs;
        bool inRun = false;
        for (int x = mid; x >= 0 && x < img.width(); x += step) {
            const bool yes = isYellow(x, y);
            if (yes && !inRun) runs.push_back(0);
            if (yes) ++runs.back();
            inRun = yes;
        }
        return runs;
    };
    int rows = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QColor c = img.pixelColor(mid, y);
        if (c.green() < c.red() + 60) continue; // not the band's green
        ++rows;
        const std::vector<int> left = yellowRuns(y, -1), right = yellowRuns(y, 1);
        ASSERT_EQ(left.size(), 2u) << "row " << y;
        ASSERT_EQ(right.size(), 2u) << "row " << y;
        EXPECT_NEAR(left[0], right[0], 1) << "row " << y;
        EXPECT_GE(std::min(left[0], right[0]), 2) << "row " << y;
    }
    EXPECT_GE(rows, 25);
}

TEST_F(ResourcesTest, EachPositionCodeHasAGlowAndASlotOfItsOwn) {
    for (const char* family : {"imgTileGlow%1.bmp", "imgTileBlank%1.bmp"}) {
        QSet<QByteArray> seen;
        for (int k = 0; k <= 10; ++k) {
            const QImage img(builtFile(QString(family).arg(k)));
            seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
        }
        EXPECT_EQ(seen.size(), 11) << family;
    }
}

// The 75 chord tiles, imgChord101 to imgChord706, in catalogue order.
std::vector<QImage> chordTiles() {
    std::vector<QImage> tiles;
    const QRegularExpression tile("^imgChord[1-7][0-9][0-9]$");
    for (int i = 0; i < catalogue::pictureCount(); ++i) {
        const auto& e = catalogue::pictureEntry(i);
        if (tile.match(QString::fromLatin1(e.name)).hasMatch())
            tiles.push_back(QImage(builtFile(QString::fromLatin1(e.file))).convertToFormat(QImage::Format_RGB32));
    }
    return tiles;
}

TEST_F(ResourcesTest, ALitChordTileIsDrawnOutToItsCornersToo) {
    // The chord game and the shortcut editor lay a glow picture, its see-through white cut out,
    // on the very place of the chord tile under the pointer, both 46 x 46. Together they are
    // drawn out to their corners as a tile alone is: the outermost ring, corners too, is the
    // glow's one colour; and wherever the tile shows through the glow it shows its face or its
    // name, never a pixel as dark as its frame.
    const std::vector<QImage> tiles = chordTiles();
    ASSERT_EQ(tiles.size(), 75u);
    std::vector<bool> name(46 * 46, false);
    for (QPoint at : testsupport::chordNameArea(tiles)) name[size_t(at.y() * 46 + at.x())] = true;
    for (int k = -1; k <= 10; ++k) {
        const QString glowName = k < 0 ? QString("imgTileGlow") : QString("imgTileGlow%1").arg(k);
        SCOPED_TRACE(glowName.toStdString());
        const QImage glow = pictureByName(glowName)->image();
        ASSERT_EQ(glow.size(), QSize(46, 46));
        for (size_t i = 0; i < tiles.size(); ++i) {
            QImage lit = tiles[i];
            QPainter(&lit).drawImage(0, 0, glow);
            const QRgb edge = lit.pixel(23, 0);
            for (QPoint at : outerRing(lit.size()))
                ASSERT_EQ(lit.pixel(at), edge) << "tile " << i << " at " << at.x() << ", " << at.y();
            const int face = QColor(tiles[i].pixel(23, 25)).value();
            for (int y = 0; y < 46; ++y)
                for (int x = 0; x < 46; ++x) {
                    if (qAlpha(glow.pixel(x, y)) != 0 || name[size_t(y * 46 + x)]) continue;
                    ASSERT_GE(QColor(tiles[i].pixel(x, y)).value(), face * 3 / 4)
                        << "tile " << i << " shows its frame at " << x << ", " << y;
                }
        }
    }
}

TEST_F(ResourcesTest, EveryChordTileDiffersFromTheOther74) {
    const std::vector<QImage> tiles = chordTiles();
    ASSERT_EQ(tiles.size(), 75u);
    for (size_t a = 0; a < tiles.size(); ++a)
        for (size_t b = a + 1; b < tiles.size(); ++b) EXPECT_NE(tiles[a], tiles[b]) << a << " and " << b;
}

TEST_F(ResourcesTest, ChordTilesLeavePlainFaceWhereTheShortcutEditorWritesTheKey) {
    // The key letter stands over the tile's middle, its capitals from about pixel 12 and a
    // descender down to at most 38; there each row of the face is one colour, so nothing drawn
    // competes with the letter.
    const std::vector<QImage> tiles = chordTiles();
    for (size_t i = 0; i < tiles.size(); ++i) {
        ASSERT_EQ(tiles[i].size(), QSize(46, 46));
        for (int y = 12; y <= 38; ++y)
            for (int x = 6; x <= 39; ++x)
                ASSERT_EQ(tiles[i].pixel(x, y), tiles[i].pixel(6, y)) << "tile " << i << " at " << x << ", " << y;
    }
}

TEST_F(ResourcesTest, NoGlowCoversAnyChordsName) {
    // The glow lies over the tile under the pointer, the one the player is reading: wherever a
    // name stands, on any tile, every glow picture is see-through.
    const std::vector<QPoint> names = testsupport::chordNameArea(chordTiles());
    ASSERT_GT(names.size(), 100u);
    for (int k = -1; k <= 10; ++k) {
        const QString glow = k < 0 ? QString("imgTileGlow") : QString("imgTileGlow%1").arg(k);
        const QImage img = pictureByName(glow)->image();
        ASSERT_EQ(img.size(), QSize(46, 46)) << glow.toStdString();
        int drawn = 0;
        for (int y = 0; y < 46; ++y)
            for (int x = 0; x < 46; ++x) drawn += qAlpha(img.pixel(x, y)) > 0;
        EXPECT_GT(drawn, 200) << glow.toStdString() << " still shows a rim";
        for (QPoint at : names)
            ASSERT_EQ(qAlpha(img.pixel(at)), 0) << glow.toStdString() << " at " << at.x() << ", " << at.y();
    }
}

TEST_F(ResourcesTest, NamesOutsideTheCatalogueGiveNothing) {
    EXPECT_EQ(pictureByName("imgEgg12Up"), nullptr);
    EXPECT_EQ(pictureByName("imgSwy12"), nullptr);
    EXPECT_EQ(pictureByName(""), nullptr);
    EXPECT_EQ(toneByNumber(-1), nullptr);
    EXPECT_EQ(toneByNumber(180), nullptr);
    EXPECT_EQ(catalogue::pictureIndex("imgbox"), -1);
}

TEST_F(ResourcesTest, PlayMicroPicksTheToneAndAnythingOutOfRangeIsTheLast) {
    const struct {
        int n;
        const char* file;
    } cases[] = {
        {0, "s000.mp3"},  {42, "s042.mp3"},  {178, "s178.mp3"},  {179, "s179.mp3"},
        {-1, "s179.mp3"}, {180, "s179.mp3"}, {1000, "s179.mp3"},
    };
    for (const auto& c : cases) {
        sound->events.clear();
        modActions::PlayMicro(c.n);
        EXPECT_EQ(tonesPlayed(), std::vector<QString>{c.file}) << c.n;
    }
}

TEST_F(ResourcesTest, TonesOverlapAndEachFileIsLoadedOnce) {
    modActions::PlayMicro(7);
    modActions::PlayMicro(22);
    modActions::PlayMicro(7);
    EXPECT_EQ(tonesPlayed(), (std::vector<QString>{"s007.mp3", "s022.mp3", "s007.mp3"}));
    for (const auto& e : sound->events) EXPECT_EQ(e.type, plat::SoundEvent::Tone);
    EXPECT_EQ(sound->tonePaths.size(), 2u);
    EXPECT_EQ(toneByNumber(7), s007());
}

TEST_F(ResourcesTest, AToneMissingAtItsFirstCallStaysSilentForTheRun) {
    useEmptyFolder();
    sound->requireFiles = true;
    modActions::PlayMicro(42);
    EXPECT_EQ(s042(), nullptr);
    copyIn("s042.mp3");
    modActions::PlayMicro(42);
    EXPECT_EQ(s042(), nullptr);
    EXPECT_TRUE(tonesPlayed().empty());
    // Another tone, present at its first call, plays.
    copyIn("s043.mp3");
    modActions::PlayMicro(43);
    EXPECT_EQ(tonesPlayed(), std::vector<QString>{"s043.mp3"});
}

} // namespace

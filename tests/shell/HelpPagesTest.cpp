// The How to play pages: every help item opens a page of our own that the build has put in
// the Resources folder, every page, stylesheet and picture a page names is there too, and the
// opaque pictures stand on panels of the ground they stand on in the game.
#include "PlayFixture.h"
#include "TestSupport.h"
#include "platform/Files.h"
#include "shared/Settings.h"
#include "shell/Resources.h"
#include "street/frmStrollway.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <iterator>
#include <map>
#include <set>

namespace {

// Checks the help pages as the build has laid them out in the Resources folder, by reading their
// text rather than showing them. One finder pulls the addresses out of pages and stylesheets, and
// the tests follow these to files, compare the pictures pixel by pixel with the game's own, and
// match the panel colours with those of the game's windows. The last check needs the game started,
// so it has a fixture; the others need only the files. Several tests also count what they looked
// at, so that a folder or finder that yields nothing cannot pass.
const QString kHelpItems[] = {settings::kIntervalHelpPage, settings::kBenchmarkHelpPage, settings::kChordHelpPage,
                              settings::kStreetHelpPage, settings::kPaintStatsHelpPage};

// A file that cannot be opened gives an empty text, the same as an empty file, so callers that
// care check for that.
QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

struct Target {
    QString address;
    bool picture; // named by src= (a picture), not by href= or url()
};

// Every address a page names in href="..." and src="..." (either quote), and a stylesheet in
// url(...).
std::vector<Target> namedTargets(const QString& text) {
    std::vector<Target> out;
    // Group 1 is the attribute's name, group 2 a value in double quotes and group 3 one in single
    // quotes. A value without quotes is not found.
    static const QRegularExpression attr(QStringLiteral(R"re(\b(href|src)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The quotes are optional here, and without them the captured address may end in spaces, which
    // is why it is trimmed below.
    static const QRegularExpression cssUrl(QStringLiteral(R"re(url\(\s*['"]?([^'")]+)['"]?\s*\))re"));
    for (auto it = attr.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // A group that took no part in the match is null, which tells which kind of quote was
        // used.
        const QString value = m.captured(2).isNull() ? m.captured(3) : m.captured(2);
        out.push_back({value, m.captured(1).compare(QLatin1String("src"), Qt::CaseInsensitive) == 0});
    }
    // These come after all the attributes, whatever their place in the text. They are marked as
    // pictures too, even when the address is an imported stylesheet, so callers tell those apart
    // by the .css ending.
    for (auto it = cssUrl.globalMatch(text); it.hasNext();) out.push_back({it.next().captured(1).trimmed(), true});
    return out;
}

TEST(HelpPagesTest, EveryHelpItemOpensAPageOfOurOwnThatIsBuilt) {
    for (const QString& item : kHelpItems) {
        SCOPED_TRACE(item.toStdString());
        EXPECT_FALSE(plat::isWebAddress(item));
        const QString path = plat::pagePath(item);
        // Stops here when the page is missing, as the checks below would only repeat that failure.
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        const QString text = readText(path);
        EXPECT_TRUE(text.contains(QLatin1String("<title>"))) << "not a page";
        EXPECT_EQ(plat::pageUrl(item), QUrl::fromLocalFile(path));
    }
}

TEST(HelpPagesTest, EveryLinkAndPictureOfThePagesIsThere) {
    const QDir help(plat::Folders::resources() + QStringLiteral("/help"));
    const QStringList files = help.entryList({QStringLiteral("*.html"), QStringLiteral("*.css")}, QDir::Files);
    // There must be at least one file for each help item, so an empty folder fails here instead of
    // skipping the loop.
    ASSERT_GE(files.size(), int(std::size(kHelpItems))) << help.path().toStdString();
    int pictures = 0;
    for (const QString& name : files) {
        const QString text = readText(help.filePath(name));
        ASSERT_FALSE(text.isEmpty()) << name.toStdString();
        // The finder also sees the src="..." inside a stylesheet's img[src="..."] selectors, so a
        // rule for a picture that is not there fails as well.
        for (const Target& t : namedTargets(text)) {
            SCOPED_TRACE((name + QStringLiteral(": ") + t.address).toStdString());
            ASSERT_FALSE(t.address.isEmpty());
            const QUrl url(t.address);
            // The suite has no web site: the pages name only files of their own.
            ASSERT_TRUE(url.scheme().isEmpty());
            // An address such as #top points into the same page, so an element with that id must
            // be in the text just read, and there is no file to look for.
            if (t.address.startsWith(QLatin1Char('#'))) {
                EXPECT_TRUE(text.contains(QStringLiteral("id=\"%1\"").arg(url.fragment())));
                continue;
            }
            // path() leaves out a fragment, so page.html#part is checked as page.html. Addresses
            // are taken relative to the help folder, and cleanPath() resolves any "..".
            const QString target = QDir::cleanPath(help.filePath(url.path()));
            EXPECT_TRUE(QFileInfo(target).isFile()) << target.toStdString();
            if (t.picture && !target.endsWith(QLatin1String(".css"))) {
                ++pictures;
                // QImage is null when the file cannot be decoded, so a file that merely has the
                // right name does not pass.
                EXPECT_FALSE(QImage(target).isNull()) << "not a picture: " << target.toStdString();
            }
        }
    }
    EXPECT_GT(pictures, 0);
}

// Each picture shown is found in the game's catalogue by its name and compared with the original.
// Where the catalogue marks white as transparent, white pixels must be fully clear in the copy;
// every other pixel must be opaque and unchanged.
TEST(HelpPagesTest, ThePicturesShownAreTheGamesOwnWithTheirSeeThroughWhiteCutOut) {
    const QDir help(plat::Folders::resources() + QStringLiteral("/help"));
    int shown = 0, seeThrough = 0;
    for (const QString& page : help.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        for (const Target& t : namedTargets(readText(help.filePath(page)))) {
            if (!t.picture) continue;
            SCOPED_TRACE((page + QStringLiteral(": ") + t.address).toStdString());
            // A copy beside the page, named after its picture.
            ASSERT_TRUE(t.address.endsWith(QLatin1String(".png")));
            // Taking off the four characters of ".png" leaves the catalogue name; a negative index
            // means there is no such picture.
            const int i = catalogue::pictureIndex(t.address.chopped(4));
            ASSERT_GE(i, 0) << "no picture of the game";
            const auto& e = catalogue::pictureEntry(i);
            const QImage game(plat::Folders::resources() + QStringLiteral("/") + QString::fromLatin1(e.file));
            const QImage copy(help.filePath(t.address));
            // The loops below run over the original's size and read the copy at the same places,
            // so the sizes must agree first.
            ASSERT_EQ(copy.size(), game.size());
            ++shown;
            int cut = 0;
            for (int y = 0; y < game.height(); ++y)
                for (int x = 0; x < game.width(); ++x) {
                    // The original's alpha is forced to full, so only its colour decides what is
                    // white: 0x00ffffff counts as 0xffffffff. The copy's alpha is kept, since that
                    // is what is being checked.
                    const QRgb g = game.pixel(x, y) | 0xff000000u, c = copy.pixel(x, y);
                    if (e.whiteTransparent && g == 0xffffffffu) {
                        cut += qAlpha(c) == 0;
                        ASSERT_EQ(qAlpha(c), 0) << "white left at " << x << "," << y;
                    } else {
                        ASSERT_EQ(c, g) << "changed at " << x << "," << y;
                    }
                }
            // A picture counts only if some white was really cut out of it. One shown on two pages
            // counts twice.
            if (e.whiteTransparent) seeThrough += cut > 0;
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_GE(seeThrough, 2) << "the frog and the fly at least";
}

// What the stylesheets a page uses (its links, and what those import, in turn) declare for
// `img[src="<file>"]`, by file and property.
using PictureRules = std::map<QString, std::map<QString, QString>>;
// Collects into `rules` and calls itself for imported sheets. Imports are read before the sheet's
// own rules, so a later assignment replaces an earlier one, as the cascade does for equal
// selectors.
void readPictureRules(const QDir& help, const QString& sheet, std::set<QString>& seen, PictureRules& rules) {
    // A sheet already read is skipped, which also ends the recursion when two sheets import each
    // other.
    if (!seen.insert(sheet).second) return;
    // Comments go first, so that a rule commented out is not taken for a real one. The shortest
    // match keeps two comments from swallowing the rules between them, and the option lets one run
    // over several lines.
    static const QRegularExpression comment(QStringLiteral(R"re(/\*.*?\*/)re"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rule(QStringLiteral(R"re(([^{}]+)\{([^{}]*)\})re"));
    // Anchored at both ends: only the plain form img[src="file"] counts, not one with a class or a
    // parent in front.
    static const QRegularExpression picture(QStringLiteral(R"re(^img\[src\s*=\s*"([^"]+)"\]$)re"));
    const QString css = readText(help.filePath(sheet)).remove(comment);
    for (const Target& t : namedTargets(css))
        if (t.address.endsWith(QLatin1String(".css"))) readPictureRules(help, t.address, seen, rules);
    for (auto it = rule.globalMatch(css); it.hasNext();) {
        const auto m = it.next();
        // A rule may name several pictures, separated by commas, and its declarations are then
        // recorded for each of them.
        for (const QString& selector : m.captured(1).split(QLatin1Char(','))) {
            const auto p = picture.match(selector.trimmed());
            if (!p.hasMatch()) continue;
            for (const QString& declaration : m.captured(2).split(QLatin1Char(';'))) {
                // The piece after the last semicolon has no colon, gives -1 and is skipped.
                const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
                if (colon > 0)
                    rules[p.captured(1)][declaration.left(colon).trimmed()] = declaration.mid(colon + 1).trimmed();
            }
        }
    }
}

class HelpPanelsTest : public testsupport::AppTest {};

// An opaque picture drawn on the ground it stands on in the game (it shows that ground at a
// corner) stands on the page on a panel of that ground, with a margin all round, so its box
// touches nothing but the panel; see-through pictures and those with no window's ground at
// their corners stand on none.
TEST_F(HelpPanelsTest, EveryOpaquePictureStandsOnAPanelOfTheGroundItStandsOnInTheGame) {
    testsupport::startUp();
    const QColor blue = modVars::BC; // every game window's back colour
    // The colour is read from the street window itself, so the pages are held to what the game
    // really shows.
    const QColor eggBox = frmStrollway::instance()->recEggBox->FillColor;
    const QDir help(plat::Folders::resources() + QStringLiteral("/help"));
    int panels = 0;
    std::set<QRgb> groundsShown;
    for (const QString& page : help.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QString text = readText(help.filePath(page));
        // Started afresh for each page, because only the sheets that a page links may style its
        // pictures.
        std::set<QString> seen;
        PictureRules rules;
        for (const Target& t : namedTargets(text))
            if (!t.picture && t.address.endsWith(QLatin1String(".css"))) readPictureRules(help, t.address, seen, rules);
        for (const Target& t : namedTargets(text)) {
            if (!t.picture) continue;
            SCOPED_TRACE((page + QStringLiteral(": ") + t.address).toStdString());
            const auto& e = catalogue::pictureEntry(catalogue::pictureIndex(t.address.chopped(4)));
            const QImage copy(help.filePath(t.address));
            ASSERT_FALSE(copy.isNull());
            const int r = copy.width() - 1, b = copy.height() - 1;
            std::set<QRgb> grounds; // the window grounds its corners show
            // Pictures with white cut out are left with no ground, whatever colour their corners
            // have. For the others one matching corner is enough.
            for (QRgb c : {copy.pixel(0, 0), copy.pixel(r, 0), copy.pixel(0, b), copy.pixel(r, b)})
                if (!e.whiteTransparent && (c == blue.rgb() || c == eggBox.rgb())) grounds.insert(c);
            const auto rule = rules.find(t.address);
            // The [] of the map adds an empty entry when the property is not there. The loop over
            // the properties below accepts that name, so the entry does not upset it.
            const QString background = rule == rules.end() ? QString() : rule->second["background-color"];
            if (grounds.empty()) {
                EXPECT_TRUE(background.isEmpty()) << "a panel of " << background.toStdString();
                continue;
            }
            ASSERT_EQ(grounds.size(), 1u) << "two grounds at its corners";
            ASSERT_FALSE(background.isEmpty()) << "no panel under it";
            // Both sides go through QColor, so a colour may be written in the stylesheet in any
            // form QColor can read, such as a name or a short hex value.
            EXPECT_EQ(QColor(background).name(), QColor(*grounds.begin()).name());
            // Accepts one whole number of pixels from 1 up: "8px" passes, while "0px" and "8px
            // 4px" do not, so the margin is the same on all four sides.
            static const QRegularExpression margin(QStringLiteral(R"re(^([1-9]\d*)px$)re"));
            const auto m = margin.match(rule->second["padding"]);
            ASSERT_TRUE(m.hasMatch()) << "no margin all round: " << rule->second["padding"].toStdString();
            // A missing radius is taken as 1px, which no accepted padding is smaller than. With a
            // padding of 8px a radius of 6px passes and one of 10px fails.
            const auto corners = margin.match(rule->second.count("border-radius") ? rule->second["border-radius"]
                                                                                  : QStringLiteral("1px"));
            EXPECT_TRUE(corners.hasMatch() && corners.captured(1).toInt() <= m.captured(1).toInt())
                << "the panel's rounding reaches the picture";
            // Any further property could move or resize the picture or its panel in ways not
            // checked here, so just these three are allowed.
            for (const auto& [property, value] : rule->second)
                EXPECT_TRUE(property == QLatin1String("background-color") || property == QLatin1String("padding") ||
                            property == QLatin1String("border-radius"))
                    << "the panel also sets " << property.toStdString() << ": " << value.toStdString();
            ++panels;
            groundsShown.insert(*grounds.begin());
        }
    }
    // Counts every showing, so a picture on two pages adds two.
    EXPECT_GE(panels, 7) << "the switch, the glove, the big bug, the hens, the cups, the eggs and GO at least";
    EXPECT_EQ(groundsShown.size(), 2u) << "the windows' blue and the street's yellow";
}

// Covers both kinds of quote, capitals in the tag and the attribute, an unquoted rel= that must
// not be reported, and a url() with spaces inside its brackets.
TEST(HelpPagesTest, TheLinkFinderSeesEveryKindOfAddress) {
    const auto found =
        namedTargets(QStringLiteral("<a href=\"a.html\">x</a><IMG SRC='../p.bmp'><link rel=stylesheet href=\"s.css\">"
                                    "body { background: url( ../q.png ) }"));
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].address, QStringLiteral("a.html"));
    EXPECT_FALSE(found[0].picture);
    EXPECT_EQ(found[1].address, QStringLiteral("../p.bmp"));
    EXPECT_TRUE(found[1].picture);
    EXPECT_EQ(found[2].address, QStringLiteral("s.css"));
    EXPECT_EQ(found[3].address, QStringLiteral("../q.png"));
    EXPECT_TRUE(found[3].picture);
}

} // namespace

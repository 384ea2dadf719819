// Opening pages with the desktop's handler: our own pages from the Resources folder, web
// addresses as they stand, and the box that says where a page is when the desktop fails.
#include "TestSupport.h"
#include "platform/Files.h"
#include <QDir>
#include <QTemporaryDir>

namespace {

class PagesTest : public testsupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        plat::Folders::setResources(resources.path());
        QDir(resources.path()).mkpath("help");
        testsupport::writeAll(resources.path() + "/help/game.html", "<html></html>");
        plat::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return desktopOpens;
        });
    }
    void TearDown() override {
        plat::setUrlOpener(nullptr);
        plat::Folders::setResources(QString());
        AppTest::TearDown();
    }
    QTemporaryDir resources;
    QList<QUrl> opened;
    bool desktopOpens = true;
};

TEST_F(PagesTest, OurPagesAreFilesOfTheResourcesFolderAndAddressesStayAsTheyAre) {
    EXPECT_EQ(plat::pagePath("help/game.html"), resources.path() + "/help/game.html");
    EXPECT_EQ(plat::pageUrl("help/game.html"), QUrl::fromLocalFile(resources.path() + "/help/game.html"));
    EXPECT_EQ(plat::pageUrl("https://example.org/forum/"), QUrl("https://example.org/forum/"));
    EXPECT_TRUE(plat::isWebAddress("https://example.org/"));
    EXPECT_FALSE(plat::isWebAddress("help/game.html"));

    plat::ShowURL("help/game.html");
    plat::ShowURL("https://example.org/forum/");
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(resources.path() + "/help/game.html"),
                                   QUrl("https://example.org/forum/")}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PagesTest, APageTheDesktopCannotOpenGivesABoxWithItsPathOrAddress) {
    struct Case {
        const char* page;
        bool desktopOpens;
        bool handedToDesktop;
        QString where;
    };
    // clang-format off
    const Case cases[] = {
        {"help/game.html", false, true, resources.path() + "/help/game.html"},
        {"https://example.org/forum/", false, true, QStringLiteral("https://example.org/forum/")},
        // A missing page of our own is not handed to the desktop at all.
        {"help/missing.html", true, false, resources.path() + "/help/missing.html"},
        {"help", true, false, resources.path() + "/help"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        opened.clear();
        boxes.clear();
        desktopOpens = c.desktopOpens;
        answer(1);
        plat::ShowURL(QString::fromLatin1(c.page));
        EXPECT_EQ(opened.size(), c.handedToDesktop ? 1 : 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("The page could not be opened.")))
            << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.endsWith("\n" + c.where)) << boxes[0].text.toStdString();
        EXPECT_EQ(boxes[0].code, 48);
    }
}

} // namespace

// Opening pages with the desktop's handler: our own pages from the Resources folder, web
// addresses as they stand, and the box that says where a page is when the desktop fails.
#include "TestSupport.h"
#include "platform/Files.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
    const Case cases[] = {
        {"help/game.html", false, true, resources.path() + "/help/game.html"},
        {"https://example.org/forum/", false, true, QStringLiteral("https://example.org/forum/")},
        // A missing page of our own is not handed to the desktop at all.
        {"help/missing.html", true, false, resources.path() + "/help/missing.html"},
        {"help", true, false, resources.path() + "/help"},
    };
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

// With no stand-in the real handler runs. Where it is xdg-open, its exit status decides: a
// stub first on PATH exits as told and notes what it was handed.
class HandlerTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        plat::setUrlOpener(nullptr);
        savedPath = qgetenv("PATH");
        savedBrowser = qgetenv("BROWSER");
        qputenv("PATH", bin.path().toLocal8Bit());
        qunsetenv("BROWSER"); // the desktop services' last resort
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        if (!savedBrowser.isNull()) qputenv("BROWSER", savedBrowser);
        PagesTest::TearDown();
    }
    void writeStub(const QByteArray& script) {
        const QString path = bin.path() + "/xdg-open";
        testsupport::writeAll(path, script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir bin;
    QByteArray savedPath, savedBrowser;
};

TEST_F(HandlerTest, AHandlerThatFailsShowsTheBoxOnceItHasEnded) {
    struct Case {
        const char* name;
        QByteArray script; // empty: no xdg-open on PATH
        bool opens;
    };
    // Shell builtins only: the stub's PATH holds nothing but itself.
    const QByteArray note = "printf '%s\\n' \"$@\" > \"${0%/*}/handed\"\n";
    const Case cases[] = {
        {"opens", "#!/bin/sh\n" + note + "exit 0\n", true},
        {"no method for the page", "#!/bin/sh\n" + note + "exit 3\n", false},
        {"the opener failed", "#!/bin/sh\n" + note + "exit 4\n", false},
        {"cannot be run", "#!/nonexistent/sh\nexit 0\n", false},
        {"missing", "", false},
    };
    const QString pages[] = {"help/game.html", "https://example.org/forum/?a=1&b=2"};
    const QString handed[] = {resources.path() + "/help/game.html", "https://example.org/forum/?a=1&b=2"};
    for (const Case& c : cases) {
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::string(c.name) + " " + pages[i].toStdString());
            QFile::remove(bin.path() + "/xdg-open");
            QFile::remove(bin.path() + "/handed");
            if (!c.script.isEmpty()) writeStub(c.script);
            boxes.clear();
            if (!c.opens) answer(1);
            plat::ShowURL(pages[i]);
            const bool runs = c.script.startsWith("#!/bin/sh");
            if (runs) { // the game goes on while the handler runs: the box comes later
                EXPECT_TRUE(boxes.empty());
                EXPECT_EQ(plat::pageHandlersRunning(), 1);
            }
            ASSERT_TRUE(QTest::qWaitFor([] { return plat::pageHandlersRunning() == 0; }, 10000));
            EXPECT_EQ(boxes.size(), c.opens ? 0u : 1u);
            if (!c.opens && !boxes.empty()) { EXPECT_TRUE(boxes[0].text.endsWith("\n" + handed[i])); }
            if (runs) { EXPECT_EQ(testsupport::readAll(bin.path() + "/handed"), handed[i].toUtf8() + "\n"); }
        }
    }
}

} // namespace

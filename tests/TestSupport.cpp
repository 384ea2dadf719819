/*
 * Gives each test a world of its own and the tools to act on it. SetUp points folders, sound and
 * message boxes at per-test replacements, and TearDown closes the windows and clears the
 * platform's state so that nothing leaks into the next test. The free functions send input,
 * compare pixels, advance the manual clock and read or write files. The scoped classes at the end
 * change state of the whole process, such as signal handling, the file-size limit, a mount or Qt's
 * message handler, and put it back in their destructors, so they must end within the test.
 */
#include "TestSupport.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/Menu.h"
#include "platform/NativeControls.h"
#include "platform/SaveDialog.h"
#include "platform/Signals.h"
#include "platform/Surface.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "shared/SaveNotice.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <csignal>
#include <map>
#include <sys/mount.h>
#include <sys/resource.h>

namespace testsupport {

void installGlobal() {
    plat::setTestMode(true);
    plat::Clock::useManual(true);
    plat::setUnansweredHandler([](const QString& what) { ADD_FAILURE() << "unanswered: " << what.toStdString(); });
}

void AppTest::SetUp() {
    saves::reset();
    prefsDir = std::make_unique<QTemporaryDir>();
    desktopDir = std::make_unique<QTemporaryDir>();
    plat::Folders::setPreferences(prefsDir->path());
    plat::Folders::setDesktop(desktopDir->path());
    auto rec = std::make_unique<plat::RecordingBackend>();
    // The plain pointer is taken before the move gives the backend away; the fixture doesn't own
    // it.
    sound = rec.get();
    plat::Audio::install(std::move(rec));
    plat::setMsgBoxResponder([this](const plat::MsgBoxCall& c) {
        boxes.push_back(c);
        // The failure is recorded, but the code that opened the box still needs a reply to go on:
        // the last button of the box, or 1 when it has none.
        if (replies.empty()) {
            ADD_FAILURE() << "unexpected message box: " << c.text.toStdString() << " (" << c.code << ")";
            auto b = plat::msgBoxButtons(c.code);
            return b.empty() ? 1 : b.back();
        }
        int r = replies.front();
        replies.pop_front();
        return r;
    });
}

void AppTest::expectBox(const QString& text, int code, const QString& title, std::source_location where) {
    const ::testing::ScopedTrace trace(where.file_name(), int(where.line()), "expectBox");
    // ASSERT leaves the function here, so boxes[0] below is never read from an empty list.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].code, code);
    EXPECT_EQ(boxes[0].title, title);
}

QString AppTest::withoutDesktop() {
    homeDir = std::make_unique<QTemporaryDir>();
    // qgetenv gives a null array for a variable that isn't set and an empty one for a variable set
    // to nothing; TearDown needs that difference to restore either state.
    oldHome = qgetenv("HOME");
    oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", homeDir->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (homeDir->path() + "/.config").toUtf8());
    plat::Folders::setDesktop(QString());
    return homeDir->path();
}

void AppTest::TearDown() {
    // homeDir is set only by withoutDesktop, so it also tells whether the environment was changed.
    if (homeDir) {
        auto restore = [](const char* name, const QByteArray& was) {
            if (was.isNull()) qunsetenv(name);
            else qputenv(name, was);
        };
        restore("HOME", oldHome);
        restore("XDG_CONFIG_HOME", oldConfigHome);
        homeDir.reset();
    }
    // Windows close while the box responder and the temporary folders are still there, because a
    // close event may show a box or write preferences.
    for (auto* w : plat::Window::openWindows()) w->Close();
    plat::Clock::runUntilIdle(0);
    plat::flushClosedWindows();
    // Nothing of this test reaches the next: no pending callbacks, held keys, menu models,
    // window places or modal responder.
    plat::Clock::useManual(true);
    plat::Window::forgetPlaces();
    plat::Keyboard::clear();
    plat::MenuBar::resetAll();
    plat::Window::setModalResponder(nullptr);
    plat::clearMsgBoxResponder();
    plat::clearSaveDialogResponder();
    EXPECT_TRUE(replies.empty()) << "answers left unused: " << replies.size();
}

void click(plat::Window* w, plat::Control* c, int x, int y) {
    // A native control takes the point relative to its own widget. For the others the window needs
    // its own coordinates: x 5 on a control whose Left is 40 is pressed at 45.
    if (auto* n = dynamic_cast<plat::NativeControl*>(c)) {
        // A real click on the widget: it acts as a player's click does.
        QTest::mouseClick(n->widget(), Qt::LeftButton, {}, QPoint(x, y));
        return;
    }
    w->mousePress(c->Left + x, c->Top + y);
    w->mouseRelease(c->Left + x, c->Top + y);
}

void key(plat::Window* w, const QString& keyText) { w->keyDown(keyText); }

void typeKey(plat::Window* w, int qtKey, int qtModifiers) {
    QWidget* top = w->widget();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    // With no focused widget the key goes to the window's drawing surface.
    QWidget* target = top->focusWidget() ? top->focusWidget() : static_cast<QWidget*>(w->surface());
    QTest::keyClick(target, Qt::Key(qtKey), Qt::KeyboardModifiers(qtModifiers));
}

bool grabPng(plat::Window* w, const QString& path) { return w->grab().save(path, "PNG"); }

std::vector<QPoint> chordNameArea(const std::vector<QImage>& tiles) {
    // Within a group of one face colour a pixel varies exactly when some tile differs there
    // from the group's first.
    std::map<QRgb, const QImage*> first;
    std::vector<bool> varies(46 * 46, false);
    for (const QImage& tile : tiles) {
        // The pixel at (23, 25) stands for the tile's face colour. try_emplace keeps the first
        // tile seen with that colour and returns it for later ones, so the first is compared with
        // itself and a colour with a single tile adds nothing.
        const QImage& base = *first.try_emplace(tile.pixel(23, 25), &tile).first->second;
        for (int y = 0; y < 46; ++y)
            for (int x = 0; x < 46; ++x)
                if (tile.pixel(x, y) != base.pixel(x, y)) varies[size_t(y * 46 + x)] = true;
    }
    std::vector<QPoint> area;
    // Turns the flat index back into a point: x 3, y 2 was stored at 2 * 46 + 3 = 95, and 95 % 46
    // is 3, 95 / 46 is 2.
    for (int i = 0; i < 46 * 46; ++i)
        if (varies[size_t(i)]) area.push_back({i % 46, i / 46});
    return area;
}

std::vector<QPoint> strayCornerPixels(const QImage& grab, const QRect& tile, const QColor& window) {
    const QRgb border = grab.pixel(tile.center().x(), tile.top()), ground = window.rgb();
    std::vector<QPoint> stray;
    for (const QPoint corner : {tile.topLeft(), tile.topRight(), tile.bottomLeft(), tile.bottomRight()}) {
        // The steps point into the tile from whichever corner is being looked at, so the five
        // pixels form an L along its two edges.
        const int inX = corner.x() == tile.left() ? 1 : -1, inY = corner.y() == tile.top() ? 1 : -1;
        for (const QPoint at : {corner, corner + QPoint(inX, 0), corner + QPoint(2 * inX, 0), corner + QPoint(0, inY),
                                corner + QPoint(0, 2 * inY)}) {
            // Alpha is forced to opaque on both sides, so only the colours are compared.
            const QRgb c = grab.pixel(at) | 0xff000000;
            if (c != (border | 0xff000000) && c != (ground | 0xff000000)) stray.push_back(at);
        }
    }
    return stray;
}

void expectCentredOver(const QWidget* top, const QRect& over, std::source_location where) {
    const ::testing::ScopedTrace trace(where.file_name(), int(where.line()), "expectCentredOver");
    const QRect d = top->frameGeometry();
    // Without a frame the two rectangles would be equal, and the centring below would not cover a
    // title bar.
    EXPECT_NE(d, top->geometry()) << "not framed";
    EXPECT_EQ(d.topLeft(), over.topLeft() + QPoint((over.width() - d.width()) / 2, (over.height() - d.height()) / 2));
}

bool runUntil(const std::function<bool()>& done, int limitMs, int stepMs) {
    // The condition is tested before the clock moves, so one that already holds costs no time.
    // With a limit of 10 and a step of 5 it is tested at 0, 5 and 10. The step must be above 0, or
    // t never reaches the limit.
    for (int t = 0; t <= limitMs; t += stepMs) {
        if (done()) return true;
        plat::Clock::advance(stepMs);
    }
    ADD_FAILURE() << "condition not reached within " << limitMs << " ms";
    return false;
}

QByteArray hex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that can't be opened gives the same empty bytes as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

std::map<QString, QByteArray> folderFiles(const QString& dir) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[name] = readAll(dir + QLatin1Char('/') + name);
    return files;
}

QuitAt::QuitAt(int at) {
    plat::Signals::install([] {});
    plat::Signals::setProbe([this, at] {
        // The count matches once at most, so a single signal is raised; an `at` of 0 never matches
        // and only counts the checks. The install above comes first because SIGTERM's default
        // action would end the test program.
        if (++checks_ == at) came_ = ::raise(SIGTERM) == 0;
    });
}

QuitAt::~QuitAt() { plat::Signals::uninstall(); }

FullDisk::FullDisk(qint64 room) {
    struct rlimit was {};
    ::getrlimit(RLIMIT_FSIZE, &was);
    limit_ = was.rlim_cur;
    // Ignored before the limit drops: by default this signal ends the process, while ignoring it
    // makes the write fail with an error instead.
    xfsz_ = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit none = was;
    // Only the soft limit is lowered. The hard limit stays, which lets the destructor raise the
    // soft one again without special rights. It holds for every file the process writes, not just
    // those under test.
    none.rlim_cur = rlim_t(room);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0) << "the file-size limit";
}

FullDisk::~FullDisk() {
    struct rlimit was {};
    ::getrlimit(RLIMIT_FSIZE, &was);
    was.rlim_cur = rlim_t(limit_);
    ::setrlimit(RLIMIT_FSIZE, &was);
    ::signal(SIGXFSZ, xfsz_);
}

SmallDisk::SmallDisk(const QString& dir, const char* size) : dir_(QFile::encodeName(dir)) {
    // The encoded path is kept in dir_ for the unmount. Without the right to mount, mounted_ stays
    // false and the destructor leaves the folder alone.
    mounted_ = ::mount("tmpfs", dir_.constData(), "tmpfs", 0, (QByteArray("size=") + size).constData()) == 0;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH takes the mount out of the folder tree even if a file on it is still open.
    if (mounted_) ::umount2(dir_.constData(), MNT_DETACH);
}

void SmallDisk::fill(const QString& filler) {
    QFile f(filler);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
    const QByteArray piece(4096, 'x');
    // QFile buffers what it is given, so a write can succeed with no room left; the flush is what
    // brings the refusal to light.
    while (f.write(piece) == piece.size() && f.flush()) {}
    // The last part page, a byte at a time.
    while (f.write("x", 1) == 1 && f.flush()) {}
}

namespace {
// Qt's handler is a plain function with no object to carry, hence these globals. Only one
// ErrorOutput may live at a time: a second would store takeLine as its own previous handler, and a
// message passed on would call itself without end.
ErrorOutput* g_errorOutput = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void takeLine(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.contains(QLatin1String("could not be saved")))
        g_errorOutput->lines.push_back(text);
    else if (g_previousHandler) g_previousHandler(type, context, text);
}
} // namespace

ErrorOutput::ErrorOutput() {
    // Set before the handler goes in, since takeLine uses it unchecked; the destructor works in
    // the opposite order.
    g_errorOutput = this;
    g_previousHandler = qInstallMessageHandler(&takeLine);
}

ErrorOutput::~ErrorOutput() {
    qInstallMessageHandler(g_previousHandler);
    g_errorOutput = nullptr;
}

} // namespace testsupport

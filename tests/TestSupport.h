#pragma once
// What every test program shares: a private preferences folder per test, the manual clock,
// the recording sound backend and scripted answers for message boxes.
#include "platform/MsgBox.h"
#include "platform/Prop.h"
#include "platform/Sound.h"
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <source_location>
#include <vector>

// Failure messages show texts, colours and control properties as values: tests compare
// properties directly (`EXPECT_EQ(lbl->Text, "Score")`).
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "QColor(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
namespace plat {
template <class T>
void PrintTo(const Prop<T>& p, std::ostream* os) {
    *os << ::testing::PrintToString(p.get());
}
} // namespace plat

namespace plat {
class Window;
class Control;
} // namespace plat
class QWidget;

namespace testsupport {

void installGlobal(); // once, from main

// A fixture base: fresh temp folders, manual clock, recording backend, box responder.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers the next message boxes in order; a box with no queued answer fails the test.
    void answer(int reply) { replies.push_back(reply); }
    // Exactly one message box has been shown, with this text, button-and-icon code and title.
    void expectBox(const QString& text, int code, const QString& title,
                   std::source_location where = std::source_location::current());
    std::vector<plat::MsgBoxCall> boxes; // every box shown
    std::deque<int> replies;
    plat::RecordingBackend* sound = nullptr;
    QString prefs() const { return prefsDir->path(); }
    QString desktop() const { return desktopDir->path(); }
    // An account with no desktop folder: the home folder is a fresh one with no Desktop in it and
    // no folder settings of the desktop's. Returns that home folder.
    QString withoutDesktop();
    std::unique_ptr<QTemporaryDir> prefsDir, desktopDir, homeDir;
    QByteArray oldHome, oldConfigHome;
};

// Window helpers: a press and release at a control-relative point through the window's mouse
// router (a real Qt click for a native control's widget), a key text handed to the window as
// a typed key, and a screenshot of the content.
void click(plat::Window* w, plat::Control* c, int x, int y);
void key(plat::Window* w, const QString& keyText);
// A real key press and release through Qt (shortcuts, the held-key tracker, focus), sent to
// the window's focused widget after making the window active.
void typeKey(plat::Window* w, int qtKey, int qtModifiers = 0);
bool grabPng(plat::Window* w, const QString& path);
// Where the chord tiles (46 x 46 pictures) write their names: every pixel at which two tiles
// of the same face colour differ, since face, frame and corners are the same on all of them.
std::vector<QPoint> chordNameArea(const std::vector<QImage>& tiles);
// The pixels at a tile's corners in a grab of its window (each corner and the two pixels
// beside it along the edges) that show neither the tile's border, read at the middle of its top
// edge, nor the window's colour: a ground the tile's picture brought along.
std::vector<QPoint> strayCornerPixels(const QImage& grab, const QRect& tile, const QColor& window);
// The whole frame of a top-level window, title bar included, stands centred over `over` (the
// whole frame of the window it opened over), as exactly as whole pixels allow.
void expectCentredOver(const QWidget* top, const QRect& over,
                       std::source_location where = std::source_location::current());
// Advances the manual clock in small steps until `done` holds; a failure after `limitMs`.
bool runUntil(const std::function<bool()>& done, int limitMs = 60000, int stepMs = 5);

QByteArray hex(const char* spaced); // "00 01 0A" -> bytes
QByteArray readAll(const QString& path);
void writeAll(const QString& path, const QByteArray& bytes);
// Every file of a folder, hidden ones too, by name with its bytes: a write shows as a change.
std::map<QString, QByteArray> folderFiles(const QString& dir);

// A request to quit (a real SIGTERM) made at the `at`-th quit check (plat::Signals) from now
// on; the quit it asks for does nothing. Each long piece of work checks between its pieces, so
// counting `at` up from 1 puts the request at every point of it. Ends with the quit signals'
// default handling again.
class QuitAt {
public:
    explicit QuitAt(int at);
    ~QuitAt();
    QuitAt(const QuitAt&) = delete;
    QuitAt& operator=(const QuitAt&) = delete;
    bool came() const { return came_; }
    int checks() const { return checks_; } // quit checks so far

private:
    int checks_ = 0;
    bool came_ = false;
};

// A disk that takes no more bytes while it lives (a file-size limit of 0, its signal ignored):
// every write of a byte fails as it does on a full disk, and files already there stay as they are.
// With `room`, a file may grow to that many bytes: a longer write puts down its start and fails.
class FullDisk {
public:
    explicit FullDisk(qint64 room = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    unsigned long long limit_ = 0;
    void (*xfsz_)(int) = nullptr;
};

// A small disk of its own mounted over `dir` while it lives (root only: `mounted()` says whether
// it could be), which really fills up; `fill()` takes all its room with a file of that name,
// and removing that file frees it again.
class SmallDisk {
public:
    SmallDisk(const QString& dir, const char* size);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    void fill(const QString& filler);

private:
    QByteArray dir_;
    bool mounted_ = false;
};

// The program's lines on the error output about lost saves ("... could not be saved ..."),
// while it lives; every other message goes on to the handler before it.
class ErrorOutput {
public:
    ErrorOutput();
    ~ErrorOutput();
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;
    std::vector<QString> lines;
};

} // namespace testsupport

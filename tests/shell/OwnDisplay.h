#pragma once
// A display of a test's own, for the tests that run the program itself on X11 and drive it as a
// player does: an X server (Xvfb, listening on no TCP port) on a display number it picks itself,
// and xdotool on that display.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace shelltest {

class OwnDisplay {
public:
    // Starts the server and waits up to `limitMs` for it to say which display it took.
    explicit OwnDisplay(int limitMs);
    // Asked to end, the server takes its socket with it (a killed one leaves it behind).
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    // ":N" once the server is up; empty when it did not come up in time.
    const QString& name() const { return name_; }
    // xdotool with `args` on this display: what it wrote. When it has not ended within 10 s it
    // is killed, and `ended` (when given) is set false.
    QString xdotool(const QStringList& args, bool* ended = nullptr) const;
    // `key` typed into `window` as a player types it (the window given the keyboard first),
    // until `done` comes true, for `limitMs` at most: whether it did. A key typed while a box is
    // still on its way to the screen can be lost on a loaded machine, so it is typed again every
    // few seconds while `done` is not true yet. For keys that close a box (Return, Escape).
    bool typeUntil(const QString& window, const QString& key, const std::function<bool()>& done, int limitMs) const;

private:
    QProcess server_;
    QString name_;
};

// Looks at `done` every 20 ms, serving no events, for `limitMs` at most: whether it came true.
bool pollUntil(const std::function<bool()>& done, int limitMs);

} // namespace shelltest

#include "Session.h"
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace plat::Session {

namespace {
std::function<void()> g_ended;

// Sees the events of the application object before it does.
class EndWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != QCoreApplication::instance() || e->type() != QEvent::Quit || !g_ended) return false;
        g_ended();
        return true; // Qt's own answer would close the windows one by one
    }
};
EndWatch* g_watch = nullptr;

// A program restarted with the next session would bring nothing of this one back: its end has
// ended the game under way and kept it, as the player's Quit does. It would only put the splash
// and the launcher before a player who logs in to do something else, and with one copy per data
// folder it would meet the copy the player starts, or on a home folder that two computers share,
// the other computer's copy. So the player starts it when they mean to play.
void neverRestart(QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); }
} // namespace

void install(std::function<void()> ended) {
    g_ended = std::move(ended);
    if (g_watch) return;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    g_watch = new EndWatch(app);
    app->installEventFilter(g_watch);
    // The hint goes with every save; a session manager asks for one (of either kind) as the
    // program joins. Neither save asks the player anything.
    QObject::connect(app, &QGuiApplication::commitDataRequest, g_watch, neverRestart, Qt::DirectConnection);
    QObject::connect(app, &QGuiApplication::saveStateRequest, g_watch, neverRestart, Qt::DirectConnection);
}

void uninstall() {
    delete g_watch;
    g_watch = nullptr;
    g_ended = nullptr;
}

} // namespace plat::Session

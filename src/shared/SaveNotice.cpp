#include "shared/SaveNotice.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "shared/modInputOutput.h"
#include <QtGlobal>

namespace saves {

namespace {
Moment* g_open = nullptr;     // the outermost moment open now
bool g_settingsTold = false;  // since the last settings save that was kept
bool g_outside = false;       // a quit from outside is under way
std::optional<Moment> g_quit; // the moment of a quit under way
bool g_quitting = false;      // a quit has begun: records the disk refuses now have no later save
bool g_discard = false;       // reset(): the quit's moment goes without a word
bool g_quietNow = false;      // the quit has told the player: the closes after it add no box
bool g_told = false;          // the last outermost moment told the player

void tellPlayer(const char* text) {
    g_told = true;
    if (g_outside || g_quietNow) qWarning("%s", text);
    else plat::MsgBox(QString::fromUtf8(text));
}
} // namespace

Moment::Moment(const char* lostText) : text_(lostText), outer_(g_open) {
    if (!outer_) g_open = this;
}

Moment::~Moment() {
    if (outer_) {
        outer_->progressLost_ |= progressLost_;
        outer_->settingsLost_ |= settingsLost_;
        outer_->recordsWait_ |= recordsWait_;
        return;
    }
    g_open = nullptr;
    g_told = false;
    if (g_discard) return;
    if (progressLost_ || recordsWait_) {
        // One box for the moment, a loss for good before records that only wait: the player
        // knows the disk refuses writes.
        if (settingsLost_) g_settingsTold = true;
        tellPlayer(progressLost_ ? text_ : kGameWaits);
    } else if (settingsLost_ && (final_ || !g_settingsTold)) {
        g_settingsTold = true;
        tellPlayer(kSettingsLost);
    }
}

bool Moment::progress(bool kept) {
    if (!kept) progressLost_ = true;
    return kept;
}

bool Moment::records(modInputOutput::gamefiles::Appended appended) {
    using modInputOutput::gamefiles::Appended;
    // Records refused once a quit has begun have no later save to go with: they are lost.
    if (appended == Appended::Refused) (g_quitting ? progressLost_ : recordsWait_) = true;
    return appended == Appended::Kept;
}

bool Moment::settings(bool kept) {
    if (kept) g_settingsTold = false;
    else settingsLost_ = true;
    return kept;
}

bool SaveSettings() {
    Moment m;
    return m.settings(modInputOutput::IOPrefs(true));
}

void beginQuit() {
    if (g_quit) return;
    g_quitting = true;
    plat::beginQuitWaits();
    g_quit.emplace();
    g_quit->final_ = true;
    // Statistics still waiting for the disk get their last chance.
    g_quit->progress(modInputOutput::gamefiles::sendWaiting());
}

void endQuit() {
    if (!g_quit) return;
    g_quit.reset();
    if (g_told) g_quietNow = true;
}

void quitFromOutside() { g_outside = true; }

void reset() {
    modInputOutput::gamefiles::forgetWaiting();
    g_discard = true;
    g_quit.reset();
    g_discard = false;
    g_open = nullptr;
    g_settingsTold = false;
    g_outside = false;
    g_quietNow = false;
    g_quitting = false;
    plat::resetQuitWaits();
}

} // namespace saves

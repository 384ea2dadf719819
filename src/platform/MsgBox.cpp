#include "MsgBox.h"

namespace plat {

static std::function<int(const MsgBoxCall&)> responder_;
static bool testMode_ = false;
static std::function<void(const QString&)> unanswered_;

int MsgBox(const QString& text) { return MsgBox(text, 0, QString()); }
int MsgBox(const QString& text, int code, const QString& title) {
    if (responder_) return responder_(MsgBoxCall{text, code, title});
    return 1;
}
void setMsgBoxResponder(std::function<int(const MsgBoxCall&)> responder) { responder_ = std::move(responder); }
void clearMsgBoxResponder() { responder_ = nullptr; }
void setTestMode(bool on) { testMode_ = on; }
bool testMode() { return testMode_; }
void setUnansweredHandler(std::function<void(const QString&)> handler) { unanswered_ = std::move(handler); }
void reportUnanswered(const QString& what) { if (unanswered_) unanswered_(what); }
std::vector<int> msgBoxButtons(int code) {
    switch (code & 7) {
    case 1: return {1, 2};
    case 3: return {6, 7, 2};
    case 4: return {6, 7};
    default: return {1};
    }
}

} // namespace plat

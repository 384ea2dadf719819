#pragma once
// Message boxes with the classic numeric codes: buttons 0 OK, 1 OK/Cancel, 3 Yes/No/Cancel,
// 4 Yes/No; icons +16 stop, +32 question, +48 caution, +64 note; +256 second button default,
// +512 third. Answers: 1 OK, 2 Cancel, 6 Yes, 7 No. Texts break at CR and "\n".
#include <QString>
#include <functional>
#include <vector>

namespace plat {

class Window;

struct MsgBoxCall {
    QString text;
    int code = 0;
    QString title;
    const Window* over = nullptr; // the window of ours in front, which the box opens centred over
};

int MsgBox(const QString& text); // OK only, no icon, no title
int MsgBox(const QString& text, int code, const QString& title);

// Tests answer boxes themselves: the responder sees each box and returns the answer.
// With no responder in test mode (setTestMode(true)) a box is a failure: onUnanswered runs.
void setMsgBoxResponder(std::function<int(const MsgBoxCall&)> responder);
void clearMsgBoxResponder();
void setTestMode(bool on);
bool testMode();
void setUnansweredHandler(std::function<void(const QString& what)> handler);
void reportUnanswered(const QString& what);

// The buttons a code shows, as answer values in order ({1}, {1,2}, {6,7,2}, {6,7}).
std::vector<int> msgBoxButtons(int code);

} // namespace plat

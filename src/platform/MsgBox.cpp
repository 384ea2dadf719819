/*
 * Turns a numeric box code into a modal question and returns the answer number. A call takes the
 * first route that applies: an installed responder answers, test mode reports the box and picks a
 * button itself, or a real QMessageBox runs. The list from msgBoxButtons() sets the order of the
 * buttons, and the default button and the clicked one are matched to answers by position in it.
 */
#include "MsgBox.h"
#include "Dispatch.h"
#include "Window.h"
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace plat {

namespace {
std::function<int(const MsgBoxCall&)> responder_;
bool testMode_ = false;
std::function<void(const QString&)> unanswered_;

QMessageBox::StandardButton standardFor(int answer) {
    switch (answer) {
    case 1: return QMessageBox::Ok;
    case 2: return QMessageBox::Cancel;
    case 3: return QMessageBox::Abort;
    case 4: return QMessageBox::Retry;
    case 5: return QMessageBox::Ignore;
    case 6: return QMessageBox::Yes;
    case 7: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}
// A box that opens with its whole frame centred over a window of ours, once its size is
// known, as a dialog does.
class PlacedBox : public QMessageBox {
public:
    explicit PlacedBox(const Window* over) : QMessageBox(over ? over->widget() : nullptr), over_(over) {}
protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        if (over_ && !e->spontaneous()) over_->placeOver(this);
    }
private:
    const Window* over_;
};
} // namespace

// Only the low three bits count: 36 is 32 + 4, and 36 & 7 gives 4, so Yes and No. Codes 0, 6 and 7
// give OK alone.
std::vector<int> msgBoxButtons(int code) {
    switch (code & 7) {
    case 1: return {1, 2};
    case 2: return {3, 4, 5};
    case 3: return {6, 7, 2};
    case 4: return {6, 7};
    case 5: return {4, 2};
    default: return {1};
    }
}

int MsgBox(const QString& text) { return MsgBox(text, 0, QString()); }

int MsgBox(const QString& text, int code, const QString& title) {
    Dispatch d;
    Window::dropPresses(); // the box takes the mouse
    const auto buttons = msgBoxButtons(code);
    const Window* over = Window::front();
    if (responder_) {
        // Runs from a copy, so a responder may replace or clear itself while it answers.
        auto fn = responder_;
        return fn(MsgBoxCall{text, code, title, over});
    }
    if (testMode_) {
        reportUnanswered(QStringLiteral("message box \"%1\" (%2)").arg(text).arg(code));
        return buttons.back();
    }
    // CR LF goes first, or each pair would end up as two line breaks.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    PlacedBox box(over);
    box.setWindowTitle(title);
    box.setText(shown);
    // The masked value is compared whole, because 48 is the bits of 16 and 32 together.
    switch (code & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::vector<QAbstractButton*> made;
    for (int answer : buttons) made.push_back(box.addButton(standardFor(answer)));
    // Bits 8 and 9 hold the default's position, held to the last button: 4 + 512 asks for position
    // 2 of Yes and No and gets 1, No.
    const size_t def = std::min<size_t>((code >> 8) & 3, made.size() - 1);
    box.setDefaultButton(static_cast<QPushButton*>(made[def]));
    // Escape answers Cancel where there is one, else OK.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == 2) box.setEscapeButton(made[i]);
    if (!box.escapeButton() && buttons.front() == 1) box.setEscapeButton(made[0]);
    box.exec();
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i]) return buttons[i];
    return buttons.size() > 1 ? 2 : 1;
}

void setMsgBoxResponder(std::function<int(const MsgBoxCall&)> responder) { responder_ = std::move(responder); }
void clearMsgBoxResponder() { responder_ = nullptr; }
void setTestMode(bool on) { testMode_ = on; }
bool testMode() { return testMode_; }
void setUnansweredHandler(std::function<void(const QString&)> handler) { unanswered_ = std::move(handler); }
void reportUnanswered(const QString& what) {
    if (unanswered_) unanswered_(what);
    else qWarning("unanswered: %s", qPrintable(what));
}

} // namespace plat

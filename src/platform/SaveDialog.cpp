#include "SaveDialog.h"
#include "Dispatch.h"
#include "Files.h"
#include "MsgBox.h"
#include "Window.h"
#include <QApplication>
#include <QFileDialog>

namespace plat {

namespace {
std::function<QString(const SaveDialogCall&)> responder_;
}

QString SaveFileDialog(const QString& filter, const QString& proposedName) {
    Dispatch d;
    const SaveDialogCall call{filter, proposedName, Folders::desktop()};
    if (responder_) {
        auto fn = responder_;
        return fn(call);
    }
    if (testMode()) {
        reportUnanswered(QStringLiteral("save dialog \"%1\"").arg(proposedName));
        return {};
    }
    // Over the window of ours in front, as message boxes open (Qt's own active window is none
    // just after another box has closed).
    const Window* over = Window::front();
    return QFileDialog::getSaveFileName(over ? over->widget() : QApplication::activeWindow(), QString(),
                                        call.folder + QLatin1Char('/') + proposedName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void setSaveDialogResponder(std::function<QString(const SaveDialogCall&)> responder) {
    responder_ = std::move(responder);
}
void clearSaveDialogResponder() { responder_ = nullptr; }

} // namespace plat

#pragma once
// The save dialog: the player names a file to write. The dialog starts in the desktop folder
// with the proposed name; an empty type filter shows every file. An existing file is chosen
// without a second question (the caller replaces it). Tests answer it with a responder, as
// message boxes; in test mode a dialog nobody answers is a failure and chooses nothing.
#include <QString>
#include <functional>

namespace plat {

struct SaveDialogCall {
    QString filter;       // "" for every file
    QString proposedName; // "ChordStats.csv"
    QString folder;       // where it starts
};

// The chosen file's path, or "" when the player cancels.
QString SaveFileDialog(const QString& filter, const QString& proposedName);
void setSaveDialogResponder(std::function<QString(const SaveDialogCall&)> responder);
void clearSaveDialogResponder();

} // namespace plat

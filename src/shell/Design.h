#pragma once
// Small helpers that apply a control's design in the windows of the shell.
#include "platform/Control.h"
#include "platform/NativeControls.h"
#include "platform/Window.h"
#include <QColor>
#include <QString>

namespace design {

void place(plat::Control* c, int left, int top, int width, int height);

// A line from (x1, y1) to (x2, y2), window coordinates.
plat::Line* line(plat::Window* w, const QString& name, int x1, int y1, int x2, int y2,
                 const QColor& colour = QColor(0, 0, 0));

// How a label made by label() draws its text; name the fields that differ from these.
struct LabelStyle {
    const char* font = "System"; // "Arial", "Arial Black" or "System"
    int size = 12;
    bool italic = false;
    plat::Align align = plat::Align::Left;
    bool multiline = false;
    bool transparent = true;
};
plat::Label* label(plat::Window* w, const QString& name, int left, int top, int width, int height, const QString& text,
                   const LabelStyle& style);

// A canvas showing `picture`; index -1 outside an array.
plat::Canvas* canvas(plat::Window* w, const QString& name, int index, int left, int top, int width, int height,
                     const plat::PicturePtr& picture);

// A push button with its caption in the "System" font at 12 px.
plat::PushButton* button(plat::Window* w, const QString& name, int left, int top, int width, int height,
                         const QString& caption);

// True when a release at (x, y) lies strictly inside the control.
bool releasedInside(const plat::Control* c, int x, int y);

// The check-mark OK picture button: a press shows it pressed and takes the press; the release
// shows it up again and answers whether it lay inside, where the button acts.
bool pressCheckButton(plat::Canvas* ok);
bool releaseCheckButton(plat::Canvas* ok, int x, int y);

} // namespace design

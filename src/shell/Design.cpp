/*
 * Builds a window's controls with their design set in one call, and gives the check button its
 * press and release pictures. Each builder makes the control through the window, fills in its
 * fields and returns it, so a caller can still change what the parameters do not cover. Labels,
 * canvases and buttons get their bounds from place().
 */
#include "shell/Design.h"
#include "shared/modLookups.h"
#include "shell/Resources.h"

namespace design {

void place(plat::Control* c, int left, int top, int width, int height) {
    c->Left = left;
    c->Top = top;
    c->Width = width;
    c->Height = height;
}

plat::Line* line(plat::Window* w, const QString& name, int x1, int y1, int x2, int y2, const QColor& colour) {
    auto* l = w->make<plat::Line>(name);
    l->X1 = x1;
    l->Y1 = y1;
    l->X2 = x2;
    l->Y2 = y2;
    l->BorderColor = colour;
    return l;
}

plat::Label* label(plat::Window* w, const QString& name, int left, int top, int width, int height, const QString& text,
                   const LabelStyle& style) {
    auto* l = w->make<plat::Label>(name);
    place(l, left, top, width, height);
    l->Text = text;
    l->TextFont = QString::fromLatin1(style.font);
    l->TextSize = style.size;
    l->Italic = style.italic;
    l->TextAlign = int(style.align);
    l->Multiline = style.multiline;
    l->Transparent = style.transparent;
    // LabelStyle has no colour; a label in another colour is recoloured through the returned
    // pointer.
    l->TextColor = QColor(0, 0, 0);
    return l;
}

plat::Canvas* canvas(plat::Window* w, const QString& name, int index, int left, int top, int width, int height,
                     const plat::PicturePtr& picture) {
    auto* c = w->make<plat::Canvas>(name, index);
    place(c, left, top, width, height);
    c->Backdrop = picture;
    return c;
}

plat::PushButton* button(plat::Window* w, const QString& name, int left, int top, int width, int height,
                         const QString& caption) {
    auto* b = w->make<plat::PushButton>(name);
    place(b, left, top, width, height);
    b->Caption = caption;
    b->TextFont = QStringLiteral("System");
    b->TextSize = 12;
    return b;
}

bool releasedInside(const plat::Control* c, int x, int y) {
    // Only the size is passed, not Left and Top, so x and y count from the control's own corner.
    return modLookups::CheckMouseUp(c->Height, c->Width, x, y);
}

bool pressCheckButton(plat::Canvas* ok) {
    ok->Backdrop = imgCheckDn();
    return true;
}

bool releaseCheckButton(plat::Canvas* ok, int x, int y) {
    // Restored before the test, so a release outside also lifts the button; only the answer
    // differs.
    ok->Backdrop = imgCheckUp();
    return releasedInside(ok, x, y);
}

} // namespace design

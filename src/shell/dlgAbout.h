#pragma once
// The About box. Its first showing of the run is the splash: it closes itself after five
// seconds (or earlier on a click, Escape or Return) and its closing shows the launcher. Later
// showings stay until a click, Escape or Return and touch nothing else.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Timer.h"
#include "platform/Window.h"

class dlgAbout : public plat::Window {
public:
    static dlgAbout* instance() { return plat::Window::instance<dlgAbout>(); }
    static dlgAbout* existing() { return plat::Window::existing<dlgAbout>(); }

    plat::Canvas* cnvClick = nullptr; // the box's own background: takes its clicks
    plat::Canvas* cnvPad = nullptr;
    plat::Label* StaticText1 = nullptr;
    plat::ControlArray<plat::Canvas> cnvShow{QStringLiteral("cnvShow")};
    plat::Line* Line1 = nullptr;
    plat::Label* lblVersion = nullptr;
    plat::Label* StaticText4 = nullptr;
    plat::Line* Line2 = nullptr;
    plat::Timer* tmrClose = nullptr;
    plat::Line* Line3 = nullptr;
    plat::Line* Line4 = nullptr;
    plat::Line* Line5 = nullptr;
    plat::Line* Line6 = nullptr;
    plat::Label* StaticText5 = nullptr;
    plat::Label* StaticText3 = nullptr;
    plat::Canvas* cnvForg = nullptr;
    plat::ControlArray<plat::Canvas> cnvInt{QStringLiteral("cnvInt")};

    void tmrClose_Action();
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_Close() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_CloseRequest() override; // as a click
};

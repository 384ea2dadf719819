#pragma once
// "Chord Confusions": for the chord last shown in the statistics window, the chords answered in
// its place over the window's range, most often first, each with its tile, count and share, in
// columns of eleven; below them the chord's own tile "Instead of:" beside OK. Built anew at each
// opening, sized by its entries. OK, Return or a close request show the statistics again and
// close the dialog.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Window.h"

class dlgChordConfusions : public plat::Window {
public:
    static dlgChordConfusions* instance() { return plat::Window::instance<dlgChordConfusions>(); }
    static dlgChordConfusions* existing() { return plat::Window::existing<dlgChordConfusions>(); }

    plat::Canvas* cnvOK1 = nullptr;
    plat::Canvas* cnvNowTile = nullptr;
    plat::ControlArray<plat::Canvas> cnvGuess{QStringLiteral("cnvGuess")};
    plat::ControlArray<plat::Label> lblGuessNum{QStringLiteral("lblGuessNum")};
    plat::ControlArray<plat::Label> lblGuessPer{QStringLiteral("lblGuessPer")};
    plat::Separator* sepSeppy = nullptr;
    plat::Label* lblPlayed = nullptr;
    plat::Label* lblAnswered = nullptr;

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override; // Return as OK; never claims a key
    void Event_CloseRequest() override;              // as OK

    bool cnvOK1_MouseDown(int x, int y);
    void cnvOK1_MouseUp(int x, int y);

private:
    void placeBottomRow();
    void backToStats();
};

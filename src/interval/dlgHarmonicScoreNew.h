#pragma once
// "Congratulations!": a finished interval game has beaten the lowest of the ten high scores
// of its game type. The dialog shows the score, takes the player's name (offering the current
// player's), files the entry at its rank, writes the score file and then shows the table.
// OK is both the default and the cancel button, so every way out saves the entry, and a quit of
// the program with the dialog up saves it too.
#include "platform/NativeControls.h"
#include "platform/Window.h"

class dlgHarmonicScoreNew : public plat::Window {
public:
    static dlgHarmonicScoreNew* instance() { return plat::Window::instance<dlgHarmonicScoreNew>(); }
    static dlgHarmonicScoreNew* existing() { return plat::Window::existing<dlgHarmonicScoreNew>(); }

    plat::Label* StaticText1 = nullptr;
    plat::Label* txtSkor = nullptr;
    plat::Label* StaticText2 = nullptr;
    plat::TextField* txtName = nullptr;
    plat::PushButton* cmdOK = nullptr;

    void cmdOK_Action();
    // Files the game window's score under the typed name and writes the score file, once.
    void SaveHarmonicScore();

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_CloseRequest() override; // as OK
    void QuitKeeps() override;          // the entry, under the name the field holds

private:
    bool bStored = false;
};

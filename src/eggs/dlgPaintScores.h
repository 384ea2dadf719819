#pragma once
// "Dirivide Rozuz Tintsmith High Scores": the five best scores of each game size at one level,
// with their dates and the games played, the level's colour eggs, a level selector and the
// level-up hint. Opened after a game whose score reached the table, it enters that score with
// the day's date, marks its row and saves the score file; a dialog already open takes a new
// score the same way (TakeNewScore). It shows beside the game window, not waiting.
#include "platform/Control.h"
#include "platform/ControlArray.h"
#include "platform/Window.h"

class dlgPaintScores : public plat::Window {
public:
    static dlgPaintScores* instance() { return plat::Window::instance<dlgPaintScores>(); }
    static dlgPaintScores* existing() { return plat::Window::existing<dlgPaintScores>(); }

    void Layout() override;
    void CreateControls() override;

    plat::Label* lblLevel = nullptr;
    plat::Separator* sepEgg = nullptr;
    plat::ControlArray<plat::Canvas> cnvCup{QStringLiteral("cnvCup")};
    plat::ControlArray<plat::Label> lblSkor{QStringLiteral("lblSkor")};
    plat::ControlArray<plat::Label> lblDait{QStringLiteral("lblDait")};
    plat::Line* Line1 = nullptr;
    plat::Canvas* cnvOK = nullptr;
    plat::ControlArray<plat::Canvas> cnvLevel{QStringLiteral("cnvLevel")};
    plat::ControlArray<plat::Label> lblGames{QStringLiteral("lblGames")};
    plat::Separator* Separator2 = nullptr;
    plat::ControlArray<plat::Canvas> cnvEggy{QStringLiteral("cnvEggy")};
    plat::Label* lblLevelUp = nullptr;

    bool cnvOK_MouseDown(int x, int y);
    void cnvOK_MouseUp(int x, int y);
    bool cnvLevel_MouseDown(int index, int x, int y);
    void cnvLevel_MouseUp(int index, int x, int y);
    void cnvLevel_MouseExit(int index);
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_CloseRequest() override; // as the check mark

    // A game ended while the dialog is open: the game's new score goes in as at opening, and
    // the dialog shows that game's level and comes to the front.
    void TakeNewScore();

    int levelShown() const { return iLvlShow; }

protected:
    int iLvlShow = 0;      // the level index shown
    int iLvlSize = 0;      // the size of the game whose score is entered
    bool bNewSkor = false; // during the opening: a new score is to be entered

    void InitPaintScores();
    void PokeScores();
    void ChangeLevel(bool bFontReset, int iLvlStep);
    void NewSkor();
    void ShowEggys();
};

// Opening the level-up window and leaving it.
#include "eggs/frmPaintLvlUp.h"
#include "shared/modVars.h"
#include "shell/modActions.h"

namespace {
constexpr int kEggGame = 3;
}

void frmPaintLvlUp::Event_Open()
{
    BackColor = modVars::BC;
    HasBackColor = true;
    applyBackColor();
}

void frmPaintLvlUp::Event_CloseRequest()
{
    modActions::GameWindow(kEggGame)->Show();
    Close();
}

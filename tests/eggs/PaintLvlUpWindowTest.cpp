// The level-up window as a player meets it: opened from the egg game, left back to it.
#include "TestSupport.h"
#include "eggs/frmPaintLvlUp.h"
#include "shared/modVars.h"
#include "shell/QRV.h"
#include "shell/modActions.h"

namespace {
class LvlUpWindow : public testsupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        modVars::ResetAll();
        QRV().Event_Open();
    }
};
} // namespace

TEST_F(LvlUpWindow, OneWindowWhoseCloseRequestLeadsBackToTheGame) {
    frmPaintLvlUp* w = frmPaintLvlUp::instance();
    EXPECT_EQ(frmPaintLvlUp::instance(), w);
    EXPECT_EQ(w->Title(), "Dirivide Rozuz Tintsmith Level Up");
    EXPECT_EQ(w->Width(), 659);
    EXPECT_EQ(w->Height(), 425);
    EXPECT_EQ(w->BackColor, modVars::BC);
    w->Event_CloseRequest();
    EXPECT_TRUE(w->isClosed());
    ASSERT_NE(modActions::ExistingGameWindow(3), nullptr);
    EXPECT_TRUE(modActions::ExistingGameWindow(3)->Visible());
}

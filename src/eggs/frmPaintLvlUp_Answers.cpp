// Answers: a dragged egg follows the mouse; a drop or a key sends the current egg into a nest
// (anywhere inside it) or back to its stop point on the belt; the flight's arrival records the
// answer of a test trial without telling whether it was right, moves on, and after the last
// trial ends the test: the next size or level opens and the three files are saved. The red
// button leaves, with a question while the test runs; abandoning saves nothing.
#include "eggs/PaintLvlUpTables.h"
#include "eggs/PaintRules.h"
#include "eggs/frmPaintLvlUp.h"
#include "platform/MsgBox.h"
#include "shared/Draw.h"
#include "shared/FlightStep.h"
#include "shared/SaveNotice.h"
#include "shared/Settings.h"
#include "shared/modInputOutput.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"
#include "shell/modActions.h"

namespace {
constexpr int kRepeating = 2;
constexpr int kFlightDivisor = 5; // a fifth of the distance left at every step
constexpr int kAbandonQuestion = 289, kNote = 64, kCancel = 2;
const QString kTitle = QString::fromLatin1(paint::kGameName);
const QString kEol = QStringLiteral("\n");

lvlup::Box boxOf(const plat::Control* c) { return {c->Left, c->Top, c->Width, c->Height}; }
} // namespace

plat::Canvas* frmPaintLvlUp::GiveEgg() const { return bInstruxTime ? cnvEggDemo(iDemoCyc) : cnvEggTwin(iTestCyc); }

void frmPaintLvlUp::DragTwin(int x, int y, plat::Canvas* egg) {
    egg->Left = egg->Left + x - iPrev[0];
    egg->Top = egg->Top + y - iPrev[1];
    egg->Refresh();
}

int frmPaintLvlUp::DropArea(const plat::Canvas* egg) const {
    return lvlup::dropArea(egg->Left, egg->Top, prgEgg->Top, recMid->Left);
}

void frmPaintLvlUp::DropTwin(int, int, int nest) {
    bEggUp = false;
    bool right = !bInstruxTime; // the test takes every answer
    plat::Canvas* egg = GiveEgg();
    if (nest >= lvlup::kNoNest) nest = DropArea(egg);
    iNest = beltStop();
    if (nest != lvlup::kNoNest) {
        if (bInstruxTime) right = nest == iDemoTwins[iDemoCyc].kind;
        const plat::Canvas* n = cnvNest(nest);
        const bool outside = !lvlup::wholeInside(boxOf(egg), boxOf(n)) || !right;
        if (right && !outside) {
            iNest = {egg->Left, egg->Top};
        } else if (right) {
            const int left = draw::drawInt(n->Left, n->Left + n->Width - egg->Width);
            const int top = draw::drawInt(n->Top, n->Top + n->Height - egg->Height);
            iNest = {left, top};
        }
        bEggUp = right;
    }
    NestConvey();
}

void frmPaintLvlUp::NestConvey() {
    tmrNestConvey->Mode = kRepeating;
    plat::Canvas* egg = GiveEgg();
    const int tx = iNest[0], ty = iNest[1];
    if (chkAnim->Value()) {
        egg->Left = tx;
        egg->Top = ty;
        tmrNestConvey->Mode = 0;
    }
    if (egg->Left != tx || egg->Top != ty) {
        const flight::Point p = flight::lineStep(egg->Left, egg->Top, tx, ty, kFlightDivisor);
        egg->Left = p.x;
        egg->Top = p.y;
        return;
    }
    if (!bEggUp) {
        // Back on the belt, unanswered: a practice pair sounds again.
        if (bInstruxTime) {
            iPlayCyc = 0;
            if (iDemoCyc > 1) PlayTwins();
        }
    } else {
        bDragTime = false;
        if (!bInstruxTime) {
            StatPoke(DropArea(egg));
            ++iTestCyc;
            prgEgg->Value = std::min(iTestCyc, int(prgEgg->Maximum));
            if (iTestCyc >= int(iTestTwins.size())) {
                GameEndCP();
            } else if (chkAutoPlay->Value()) {
                ButGo();
            } else {
                tmrPushIt->Mode = kRepeating;
                lblInstrux->Text =
                    kEol + kEol + QStringLiteral("Click the green") + kEol + QStringLiteral("button to continue");
            }
        } else {
            ++iDemoCyc;
            if (iDemoCyc < 3 || iDemoCyc > lvlup::kDemoPairs - 1) {
                GiveInstrux();
            } else {
                lblInstrux->Text = kEol + kEol + QStringLiteral("Click the green button") + kEol +
                                   QStringLiteral("to continue.") + kEol + kEol +
                                   QStringLiteral("You may also press ENTER.");
                PushIt();
            }
        }
    }
    egg->Refresh();
    tmrNestConvey->Mode = 0;
    bEggUp = false;
}

void frmPaintLvlUp::StatPoke(int nest) {
    const int n = iTestCyc;
    if (n < 0 || n >= lvlup::kMaxTrials || n >= int(iTestTwins.size())) return;
    lvlup::writeRecord({iTestLvl, iTestSnap}, n, lvlup::recordFor(iTestTwins[n], nest));
}

void frmPaintLvlUp::GameEndCP() {
    bGameOver = true;
    const lvlup::Opened o = lvlup::afterCompleted(iTestLvl, modVars::iPaintSnapLvl(iTestLvl));
    iTestLvl = o.level;
    modVars::iPaintSnapLvl(iTestLvl) = o.size;
    modVars::iPaintCurLevel = o.level;
    modVars::iPaintCurSize = o.size;
    bEndUnkept = !SaveTestEnd();
    lblInstrux->Text = QStringLiteral("Congratulations!  You've done it!");
    if (o.finalLevel) {
        plat::MsgBox(QStringLiteral("This was the final level."), kNote, kTitle);
        plat::MsgBox(QStringLiteral("It would be extremely helpful if you would") + kEol +
                         QStringLiteral("export your stats file and send it to") + kEol + settings::kMakerContact +
                         QStringLiteral("."),
                     kNote, kTitle);
        plat::MsgBox(QStringLiteral("Thank you for playing!"), kNote, kTitle);
    }
    for (plat::CheckBox* box : {chkAnim, chkAutoPlay}) {
        box->setValue(false);
        box->Enabled = false;
    }
    lblRedBut->Text = QStringLiteral("\u25C4 Click here to exit");
}

bool frmPaintLvlUp::SaveTestEnd() {
    saves::Moment m;
    const bool stats = m.progress(modInputOutput::IOPaintStats(true));
    const bool scores = m.progress(modInputOutput::IOPaintScores(true));
    const bool prefs = m.settings(modInputOutput::IOPrefs(true));
    return stats && scores && prefs;
}

void frmPaintLvlUp::SaveUnkeptEnd() {
    if (bGameOver && bEndUnkept) bEndUnkept = !SaveTestEnd();
}

void frmPaintLvlUp::ButStop() {
    if (!bGameOver) {
        if (plat::MsgBox(QStringLiteral("Abandon your leveling up?"), kAbandonQuestion, kTitle) == kCancel) return;
    } else {
        plat::MsgBox(QStringLiteral("Your scores can be viewed under the Game menu") + kEol +
                         QStringLiteral("as \"Level-up Statistics...\"."),
                     kNote, kTitle);
    }
    // A fresh game window reads both egg files again, which drops an abandoned test's records;
    // a passed test whose end the disk refused tries once more first, or its level goes too.
    SaveUnkeptEnd();
    modActions::ShowGame(paint::kGameNumber);
    Close();
}

void frmPaintLvlUp::Event_CloseRequest() { ButStop(); }

void frmPaintLvlUp::tmrNestConvey_Action() { NestConvey(); }

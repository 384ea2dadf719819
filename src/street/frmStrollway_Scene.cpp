// The scene's arrangement: the street sign drawn for a level (the rule is shared with the
// starting-level dialog, which draws it on its own canvases from this window's stores) and the
// placement of the light, egg box, stands, plug, melody sign and target egg from the window's
// size and the designed eggs and plates. Halves drop their fraction.
#include "shared/modVars.h"
#include "street/StrollwayRules.h"
#include "street/frmStrollway.h"

void frmStrollway::drawSign(const SignPieces& pieces, int level) const {
    const strollway::SignLayout layout = strollway::streetSign(level, pieces.board->Left, pieces.board->Width,
                                                               pieces.suffix->Width, pieces.plate->Width);
    if (plat::ImageWell* plate = welSwy(modVars::iSwyCurrentPitch)) pieces.plate->Backdrop = plate->Image.get();
    pieces.suffix->Backdrop = welThs(layout.suffix)->Image.get();
    for (int i = 0; i < 4; ++i) {
        plat::Canvas* c = pieces.digits[size_t(i)];
        const strollway::SignPiece& p = layout.digits[size_t(i)];
        c->Visible = p.visible;
        if (!p.visible) continue;
        c->Backdrop = welNumGn(p.digit)->Image.get();
        c->Width = p.width;
        c->Left = p.left;
    }
    pieces.suffix->Left = layout.suffixLeft;
    pieces.plate->Left = layout.plateLeft;
}

void frmStrollway::MakeStreetNum(int level) {
    drawSign({cnvSign, {cnvNumGn(0), cnvNumGn(1), cnvNumGn(2), cnvNumGn(3)}, cnvThs, cnvSwy}, level);
}

void frmStrollway::SwyImgReset() {
    const int H = Height(), W = Width();
    cnvLight->Top = H - cnvLight->Height;
    cnvLight->Left = W - cnvLight->Width - 3;

    recEggBox->Top = cnvNumBlue(0)->Top - 17;
    recEggBox->Left = cnvEggBut(2)->Left - 17;
    recEggBox->Width = cnvEggBut(1)->Left + cnvEggBut(1)->Width + 15 - recEggBox->Left;
    recEggBox->Height = cnvNumBlue(4)->Top + cnvNumBlue(4)->Height + 15 - recEggBox->Top;

    plat::Canvas* stand0 = cnvStand(0);
    stand0->Top = H - stand0->Height;
    stand0->Left = recEggBox->Left + recEggBox->Width / 2 - stand0->Width / 2;

    cnvPlug->Top = recEggBox->Top - cnvPlug->Height;
    cnvPlug->Left = cnvLight->Left + cnvLight->Width - 88 - cnvPlug->Width;

    plat::Canvas* egg2 = cnvEggBut(2);
    cnvMelodySign->Left = egg2->Left + (egg2->Width - 6) / 2 - cnvMelodySign->Width / 2;
    cnvMelodySign->Top = recEggBox->Top - 7 - cnvMelodySign->Height;

    plat::Canvas* stand1 = cnvStand(1);
    stand1->Top = cnvMelodySign->Top + cnvMelodySign->Height - 5;
    stand1->Left = cnvMelodySign->Left + cnvMelodySign->Width / 2 - stand1->Width / 2;

    plat::Canvas* target = cnvEggBut(strollway::kTargetEgg);
    target->Left = cnvMelodySign->Left + cnvMelodySign->Width / 2 - target->Width / 2 + 2;
    target->Top = cnvMelodySign->Top + cnvMelodySign->Height / 2 - target->Height / 2 + 3;
}

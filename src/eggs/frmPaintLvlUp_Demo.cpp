// The instructions before the first trial: 25 steps shown one at a time in the instruction
// label, mostly advanced by the green button or Return, which reveal the hens' cue labels and
// pictures and run eight demonstration pairs through the same belt, tones and nests as the
// test; a demonstration egg has to go into the right nest before the steps go on. A player who
// has passed a test before may skip them all.
#include "eggs/frmPaintLvlUp.h"

namespace {
constexpr int kRepeating = 2;
const QString kEol = QStringLiteral("\n");

// The steps' texts, "\n" for a line end; the pair steps 10..15 are composed from their pair.
// clang-format off
const char* const kSteps[] = {
    "Each of these hens has lost her eggs!\n\nThey need your help to recover them.",
    "The white hen only wants eggs that play the SAME tone as each other.",
    "Click the green button now to hear two eggs playing the SAME tone.\n\nYou may also press ENTER.",
    "These tones are both the SAME as each other.",
    "Drag the SAME eggs to the white hen's nest.\n\nYou can also press A on the keyboard.",
    "The red hen only wants eggs that play DIFFERENT tones.",
    "Click the green button now to hear two eggs playing DIFFERENT tones.\n\nYou may also press ENTER.",
    "These tones are DIFFERENT from each other.\n\nThe difference is very small!",
    "Drag the DIFFERENT eggs to the red hen's nest.\n\nYou can also press L on the keyboard.",
    "Click the green button to hear more eggs.",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "Now you are ready to start.",
    "During the game, you will not know whether you have given each hen the eggs she wants.",
    "Also, you will only hear the eggs once.  They cannot be replayed.",
    "MOST of the eggs WILL SOUND THE SAME.\nDon't worry!  This is normal.",
    "After you have put all the eggs into nests, then you will see how well you did.",
    "You can click Animation Off to speed things up.",
    "You can also click Auto-play On to speed things up.",
    "Watch the progress bar in the middle of the screen to see how many eggs are left.",
    "Now click the green button one more time to start leveling up!",
};
// clang-format on
constexpr int kStepCount = int(sizeof(kSteps) / sizeof(kSteps[0]));
constexpr int kFirstPairStep = 10, kLastPairStep = kFirstPairStep + lvlup::kDemoPairs - 3;
constexpr int kFirstDemoRowOfPairSteps = 2;

QString pairText(int kind) {
    const bool same = kind == lvlup::kSameNest;
    QString t = QStringLiteral("These eggs are ") + (same ? QStringLiteral("the SAME") : QStringLiteral("DIFFERENT")) +
                QStringLiteral(".") + kEol + QStringLiteral("Drag them to the ") +
                (same ? QStringLiteral("white") : QStringLiteral("red")) + QStringLiteral(" hen's nest.") + kEol +
                QStringLiteral("Press G to listen again.");
    if (!same) t += kEol + kEol + QStringLiteral("The difference is very small!");
    return t;
}
} // namespace

void frmPaintLvlUp::MakeDemos() { iDemoTwins = lvlup::makeDemos(iTestTwins); }

void frmPaintLvlUp::GiveInstrux() {
    const int n = iInstruxCyc;
    if (n < 0 || n >= kStepCount) return;
    const bool pairStep = n >= kFirstPairStep && n <= kLastPairStep;
    const QString text = pairStep ? pairText(iDemoTwins[n - kFirstPairStep + kFirstDemoRowOfPairSteps].kind)
                                  : QString::fromUtf8(kSteps[n]);
    // The steps in which an egg rides in, sounds or waits to be sorted keep the hint off.
    const bool belt = n == 3 || n == 7 || pairStep;
    const bool reminder = !(belt || n == 4 || n == 8);
    switch (n) {
    case 1:
        lblSame(0)->Visible = true;
        cnvChkSame(0)->Visible = true;
        cnvChkSame(1)->Visible = true;
        break;
    case 4: lblSame(1)->Visible = true; break;
    case 5:
        lblDiff(0)->Visible = true;
        cnvChkDiff(0)->Visible = true;
        cnvChkDiff(1)->Visible = true;
        break;
    case 8: lblDiff(1)->Visible = true; break;
    case 21: chkAnim->Enabled = true; break;
    case 22: chkAutoPlay->Enabled = true; break;
    case 24:
        bInstruxTime = false;
        cnvSkip->Visible = false;
        lblSkip->Visible = false;
        break;
    default: break;
    }
    if (belt) EggConvey();
    tmrPushIt->Mode = reminder ? kRepeating : 0;
    lblInstrux->Text = text;
    iInstruxCyc = n + 1;
}

void frmPaintLvlUp::SkipDemo() {
    if (!CheqTrial() || bDragTime) return;
    bInstruxTime = false;
    iPushCyc = 0;
    tmrPushIt->Mode = kRepeating;
    cnvPushIt->Visible = false;
    cnvSkip->Visible = false;
    lblSkip->Visible = false;
    chkAnim->Enabled = true;
    chkAutoPlay->Enabled = true;
    for (plat::Control* c :
         std::initializer_list<plat::Control*>{lblDiff(0), lblDiff(1), lblSame(0), lblSame(1), cnvChkDiff(0),
                                               cnvChkDiff(1), cnvChkSame(0), cnvChkSame(1)})
        c->Visible = true;
}

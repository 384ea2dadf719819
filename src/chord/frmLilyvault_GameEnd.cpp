// The end of a game and the looks back: the statistics record (two for a challenge) in the
// shared table, the top ten, the save, the board back in its restart state; the High Scores
// and Chord Statistics commands.
#include "chord/ChordHooks.h"
#include "chord/ChordStatsRules.h"
#include "chord/frmLilyvault.h"
#include "platform/DateTime.h"
#include "platform/MsgBox.h"
#include "platform/Signals.h"
#include "shared/SaveNotice.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Resources.h"

void frmLilyvault::ChordGameOver() {
    if (!bChallengeOn) FlyCheck();
    ChordStatsAdd();
    ShowNotes(false);
    if (bChallengeOn) ChallengeFinish();
    cnvTileGlow->Visible = false;
    bGameOn = false;
    lblHopsText->Text = QStringLiteral("game over");
    lblCheer->Visible = false;
    lblCheer->Text = QStringLiteral("That's it!");
    bChallengeOn = false;
    lblPlay(1)->Text = QStringLiteral("to restart");
    if (cnvNext->Backdrop == imgNoteButOff()) NextSwap(true);
    if (cnvTilePitch(0)->Backdrop == welPitch(0)->Image) {
        iPitchPlaying = -1;
        PitchSwap(false, true);
    }
}

void frmLilyvault::ChordStatsAdd() {
    auto& table = modScores::dChordStats;
    const double now = plat::Date().TotalSeconds();
    const int halves = bChallengeOn ? 2 : 1;
    for (int k = 0; k < halves; ++k) {
        int target = table.UBound(1);
        // The empty table's only record is no game yet: the first game takes it. A table with
        // games keeps a zero-dated first record (a first challenge leaves it) and gains one.
        const bool empty = target >= 0 && chordstats::holdsNoGames(table);
        if (k > 0 || bChallengeOn || !empty) {
            ++target;
            table.resize(target, 3, 49);
        }
        table(target, 0, 0) = now;
        table(target, 0, 1) = iPlayerScore;
        table(target, 0, 2) = iCurrentDistance;
        for (int s = 0; s < 50; ++s) {
            const size_t row = size_t(s + 50 * k);
            const chord::Hop hop = row < KordAnswers.size() ? KordAnswers[row] : chord::Hop{};
            table(target, 1, s) = hop.played;
            table(target, 2, s) = hop.answered;
            table(target, 3, s) = hop.level;
        }
        if (!bChallengeOn) CheckNewHigh();
    }
    // Both halves of a challenge are in the table before the save appends the newest game.
    SaveScores();
}

void frmLilyvault::SaveScores() {
    saves::Moment m;
    const modInputOutput::ChordFiles saved = modInputOutput::IOChordScores(true, false);
    m.progress(saved.kept);
    m.records(saved.appended);
}

void frmLilyvault::CheckNewHigh() {
    const auto& table = modScores::dChordStats;
    const int last = table.UBound(1);
    std::array<chord::TopEntry, 10> top;
    for (int r = 0; r < 10; ++r)
        top[size_t(r)] = {modScores::iChordTop(r, 0), modScores::iChordTop(r, 1), modScores::iChordTop(r, 2)};
    if (!chord::enterTopTen(top, {table(last, 0, 0), table(last, 0, 1), table(last, 0, 2)})) return;
    for (int r = 0; r < 10; ++r) {
        modScores::iChordTop(r, 0) = top[size_t(r)].date;
        modScores::iChordTop(r, 1) = top[size_t(r)].score;
        modScores::iChordTop(r, 2) = top[size_t(r)].distance;
    }
}

void frmLilyvault::HighScoreShow() { chord::ShowHighScores(); }

bool frmLilyvault::_mnuChordScores_Action() {
    HighScoreShow();
    return false;
}

bool frmLilyvault::_mnuChordStats_Action() {
    if (plat::MsgBox(QStringLiteral("Click OK to load the statistics screen.\nThis may take a few moments."), 65,
                     QString::fromLatin1(chord::kGameName)) != 1)
        return false;
    modInputOutput::IOChordScores(false, true);
    // A request to quit stopped the read: nothing was loaded, and the quit follows.
    if (plat::Signals::quitRequested()) return false;
    if (chordstats::holdsNoGames(modScores::dChordStats)) {
        plat::MsgBox(QStringLiteral("You have not yet played any games."));
        return false;
    }
    chord::ShowChordStats();
    // A request to quit stopped the counting: the statistics did not open.
    if (plat::Signals::quitRequested()) return false;
    Hide();
    return false;
}

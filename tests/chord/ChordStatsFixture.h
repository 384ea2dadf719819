#pragma once
// The chord statistics window on small hand-built record sets: a fresh shared state as start-up
// leaves it, the chord table built, and the chord game window open and hidden behind the
// statistics as its statistics command leaves it.
#include "PlayFixture.h"
#include "TestSupport.h"
#include "chord/ChordStatsRules.h"
#include "chord/dlgChordConfusions.h"
#include "chord/dlgChordStatsLoading.h"
#include "chord/frmChordStats.h"
#include "chord/frmLilyvault.h"
#include "platform/Dispatch.h"
#include "shared/modLookupsMusic.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include "shell/Resources.h"
#include "shell/modActions.h"
#include <vector>

namespace chordtest {

constexpr double kDay = 86400;
constexpr double kPlayDay = 44000; // a day in 2024

struct Hop {
    int played = 0, answered = 0, level = 0;
};
struct Hops {
    int count = 0;
    Hop hop;
}; // `count` hops alike, in slot order
struct Game {
    double day = kPlayDay;
    double hour = 12;
    int score = 0;
    int distance = 0;
    std::vector<Hops> hops; // 50 in all
};

// The chord game window's tile of a chord.
inline plat::PicturePtr testTile(int chord) { return frmLilyvault::existing()->welChord(chord)->Image.get(); }

class ChordStatsTest : public testsupport::AppTest {
protected:
    frmChordStats* w = nullptr;
    plat::Window* game = nullptr;

    void SetUp() override {
        AppTest::SetUp();
        testsupport::startUp();
        // The game window reads its files as it opens: the table is set after it.
        game = modActions::GameWindow(2);
        modLookups::MakeChords();
        modVars::iChordHeightTolerance = 150;
    }

    static void setRecords(const std::vector<Game>& games) {
        modScores::dChordStats.resize(int(games.size()) - 1, 3, 49);
        modScores::dChordStats.fill(0);
        for (int r = 0; r < int(games.size()); ++r) {
            const Game& g = games[size_t(r)];
            modScores::dChordStats(r, 0, 0) = g.day * kDay + g.hour * 3600;
            modScores::dChordStats(r, 0, 1) = g.score;
            modScores::dChordStats(r, 0, 2) = g.distance;
            int s = 0;
            for (const Hops& run : g.hops)
                for (int i = 0; i < run.count && s < 50; ++i, ++s) {
                    modScores::dChordStats(r, 1, s) = run.hop.played;
                    modScores::dChordStats(r, 2, s) = run.hop.answered;
                    modScores::dChordStats(r, 3, s) = run.hop.level;
                }
            if (s != 50) ADD_FAILURE() << "record " << r << " has " << s << " hops";
        }
    }
    // One game a day on each of `days` days, every answer exact to chord 0.
    static std::vector<Game> dailyGames(int days, int level = 0) {
        std::vector<Game> g;
        for (int d = 0; d < days; ++d) g.push_back({kPlayDay + d, 12, 10, 4, {{50, {0, 0, level}}}});
        return g;
    }
    // The first chord answered for `played` with that response code.
    static int answerWith(int played, int code) {
        for (int a = 0; a < chordstats::kChords; ++a)
            if (chordstats::giveErrorType(played, a) == code) return a;
        ADD_FAILURE() << "no answer to chord " << played << " has code " << code;
        return played;
    }

    // The chord game's statistics command: the game window is shown, opens the statistics and
    // hides behind them.
    frmChordStats* open() {
        game->Show();
        w = frmChordStats::instance();
        game->Hide();
        return w;
    }
    void closeAndFlush() {
        if (w && !w->isClosed()) w->Close();
        plat::flushClosedWindows();
        w = nullptr;
    }
    void range(int from, int to) {
        w->drpDateBound(1)->setListIndex(w->drpDateBound(1)->ListCount() - 1);
        w->drpDateBound(0)->setListIndex(from);
        w->drpDateBound(1)->setListIndex(to);
    }
    plat::Rectangle* segment(int code, int bar) const { return w->segments(code)(bar); }
    plat::Rectangle* tallest(int bar) const {
        plat::Rectangle* t = segment(0, bar);
        for (int k = 1; k < chordstats::kCodes; ++k)
            if (segment(k, bar)->Height > t->Height) t = segment(k, bar);
        return t;
    }
    // The pointer moves onto bar b, over its tallest segment.
    void pointAt(int bar) {
        plat::Rectangle* t = tallest(bar);
        w->mouseMove(t->Left + t->Width / 2, t->Top + t->Height / 2);
    }
    // A click on bar b's tallest segment, the pointer coming to it first.
    void clickBar(int bar) {
        pointAt(bar);
        plat::Rectangle* t = tallest(bar);
        testsupport::click(w, t, t->Width / 2, t->Height / 2);
    }
    QStringList legend() const {
        QStringList l;
        for (int k = 0; k < chordstats::kCodes; ++k) l << w->lblStat(k)->Text;
        return l;
    }
};

} // namespace chordtest

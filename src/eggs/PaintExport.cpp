#include "eggs/PaintExport.h"
#include "eggs/PaintRules.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"
#include <algorithm>

namespace paint {

namespace {
constexpr int kTrialFields = 8;
constexpr int kMaxTrials = 720;

// Trials stored per test size at a level: 120 per category pair, at most 720.
int trialsAt(int level) { return std::min(120 * (level + 2), kMaxTrials); }

QString row(std::initializer_list<int> values) {
    QString s;
    for (int v : values) {
        if (!s.isEmpty()) s += QLatin1Char(',');
        s += QString::number(v);
    }
    return s;
}
} // namespace

QStringList exportLines() {
    using namespace modVars;
    const int top = modInputOutput::PaintUnlockedLevel();
    QStringList lines;
    lines.reserve(kLevels * kSizes * kPitches + kLevels * kSizes * kMaxTrials + 2);

    lines << QStringLiteral("Lvl,GmSz,PitchNum,TotPres,TotCorr");
    for (int l = 0; l <= top; ++l)
        for (int s = 0; s <= std::min(iPaintSnapLvl(l), kSizes - 1); ++s)
            for (int p = 0; p < kPitches; ++p)
                lines << row({l, s, p, iPaintStatsPitch(l, s, p, 0), iPaintStatsPitch(l, s, p, 1)});

    lines << QStringLiteral("GameLev,SnapLev,TrialNum,CatNum,Diff,AnsCorr,Dist,Above,MovAway,Pitch1,Pitch2");
    // The tests of the highest level count only once one of them has been passed.
    const int last = iPaintSnapLvl(top) == 0 ? top - 1 : top;
    for (int l = 0; l <= last; ++l)
        for (int s = 0; s < kSizes; ++s)
            for (int t = 0; t < trialsAt(l); ++t) {
                QString line = row({l, s, t});
                for (int f = 0; f < kTrialFields; ++f) {
                    line += QLatin1Char(',');
                    line += QString::number(iPaintStatsSnap(l, s, t, f));
                }
                lines << line;
            }
    return lines;
}

} // namespace paint

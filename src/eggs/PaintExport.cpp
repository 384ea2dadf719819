/*
 * Builds the export in memory as two comma-separated tables, one after the other, each led by its
 * header. row joins the leading numbers, and the trial table appends the stored fields behind
 * them. The last eight trial headings follow the order of TrialRecord::fields, so a change to one
 * needs the other.
 */
#include "eggs/PaintExport.h"
#include "eggs/PaintLvlUpRules.h"
#include "eggs/PaintRules.h"
#include "shared/modInputOutputGames.h"
#include "shared/modVars.h"
#include <algorithm>

namespace paint {

namespace {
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
    lines.reserve(kLevels * kSizes * kPitches + kLevels * kSizes * lvlup::kMaxTrials + 2);

    lines << QStringLiteral("Lvl,GmSz,PitchNum,TotPres,TotCorr");
    // The entry itself is included: a value of 1 writes slots 0 and 1, a negative one writes
    // nothing.
    for (int l = 0; l <= top; ++l)
        for (int s = 0; s <= std::min(iPaintSnapLvl(l), kSizes - 1); ++s)
            for (int p = 0; p < kPitches; ++p)
                lines << row({l, s, p, iPaintStatsPitch(l, s, p, 0), iPaintStatsPitch(l, s, p, 1)});

    lines << QStringLiteral("GameLev,SnapLev,TrialNum,CatNum,Diff,AnsCorr,Dist,Above,MovAway,Pitch1,Pitch2");
    // The tests of the highest level count only once one of them has been passed.
    const int last = iPaintSnapLvl(top) == 0 ? top - 1 : top;
    // If level 0 is the top and its entry is 0, last is -1 and only the header stands.
    for (int l = 0; l <= last; ++l)
        for (int s = 0; s < kSizes; ++s)
            for (int t = 0; t < lvlup::trialCount(l); ++t) {
                QString line = row({l, s, t});
                for (int f = 0; f < lvlup::kFields; ++f) {
                    line += QLatin1Char(',');
                    line += QString::number(iPaintStatsSnap(l, s, t, f));
                }
                lines << line;
            }
    return lines;
}

} // namespace paint

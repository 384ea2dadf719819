#pragma once
// The research export of the egg-dyeing statistics as text lines: first the per-pitch tallies
// of every level and size slot reached, then every stored level-up trial. Read from the shared
// tables as they stand; nothing is written back.
#include <QString>
#include <QStringList>

namespace paint {

inline const QString kExportFileName = QStringLiteral("PaintStats-1.csv");

// Every line of the export, headers included, in file order.
QStringList exportLines();

} // namespace paint

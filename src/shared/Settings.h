#pragma once
// The pages the menus open with the desktop's browser; every one is named here and nowhere else.
// The How to play pages are the program's own: files in the Resources folder, built from help/
// in the source tree. The others are addresses on the web.
#include <QString>

namespace settings {

// The maker's page (the launcher's Help menu).
inline const QString kMakerPage = QStringLiteral("https://sonovell.example/");
// How to play the interval game (its Help menu).
inline const QString kIntervalHelpPage = QStringLiteral("help/interval-boxlift.html");
// How the interval benchmarks work (the benchmark window's Help menu).
inline const QString kBenchmarkHelpPage = QStringLiteral("help/interval-benchmarks.html");
// How to play the chord game (its Help menu).
inline const QString kChordHelpPage = QStringLiteral("help/lilyvault.html");
// How to play the street game (its Help menu).
inline const QString kStreetHelpPage = QStringLiteral("help/dirivide-rozuz-strollway.html");
// The players' community forum (the games' Help menus). The suite runs no forum of its own.
inline const QString kForumPage = QStringLiteral("https://sonovell.example/forum/");
// What the egg-dyeing game's statistics mean (its Help menu).
inline const QString kPaintStatsHelpPage = QStringLiteral("help/tintsmith-statistics.html");

// The maker's contact address, named in the egg game's closing message after its final level.
inline const QString kMakerContact = QStringLiteral("research@sonovell.example");

} // namespace settings

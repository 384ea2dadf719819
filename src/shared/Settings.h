#pragma once
// The addresses of the program's web pages, opened in the desktop's browser. Every page that a
// menu opens is named here and nowhere else.
#include <QString>

namespace settings {

// The maker's page (the launcher's Help menu).
inline const QString kMakerPage = QStringLiteral("https://sonovell.example/");
// How to play the interval game (its Help menu).
inline const QString kIntervalHelpPage = QStringLiteral("https://sonovell.example/help/interval-boxlift/");
// How the interval benchmarks work (the benchmark window's Help menu).
inline const QString kBenchmarkHelpPage = QStringLiteral("https://sonovell.example/help/interval-benchmarks/");
// How to play the chord game (its Help menu).
inline const QString kChordHelpPage = QStringLiteral("https://sonovell.example/help/lilyvault/");
// How to play the street game (its Help menu).
inline const QString kStreetHelpPage = QStringLiteral("https://sonovell.example/help/dirivide-rozuz-strollway/");
// The players' community forum (the games' Help menus).
inline const QString kForumPage = QStringLiteral("https://sonovell.example/forum/");
// What the egg-dyeing game's statistics mean (its Help menu).
inline const QString kPaintStatsHelpPage = QStringLiteral("https://sonovell.example/help/tintsmith-statistics/");

// The maker's contact address, named in the egg game's closing message after its final level.
inline const QString kMakerContact = QStringLiteral("research@sonovell.example");

} // namespace settings

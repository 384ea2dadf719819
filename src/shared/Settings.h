#pragma once
// The addresses of the program's web pages, opened in the desktop's browser. Every page that a
// menu opens is named here and nowhere else.
#include <QString>

namespace settings {

// The maker's page (the launcher's Help menu).
inline const QString kMakerPage = QStringLiteral("https://sonovell.example/");

} // namespace settings

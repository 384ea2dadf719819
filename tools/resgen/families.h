#pragma once
// The picture families; each draws its pictures into the kit's store.
#include <QString>
#include <QStringList>

void drawShellPictures();
void drawIntervalPictures();
void drawChordPictures();
void drawStreetPictures();
void drawEggPictures();

// One PNG of every picture in resourceDir with its name under it; prefix picks the pictures
// whose names start with it, scale enlarges the sheet.
bool writeContactSheet(const QString& resourceDir, const QString& outPng, const QString& prefix = QString(),
                       int scale = 1);
// Copies of the pictures the How to play pages show, read from resourceDir as the game reads
// them (white-transparent ones with their white cut out), as PNGs in helpDir, and pictures.css
// there: every opaque copy whose corners show a window's ground stands on a panel of it.
bool writeHelpPictures(const QString& resourceDir, const QString& helpDir, const QStringList& pages);

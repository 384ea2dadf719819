#pragma once
// Every picture and recorded tone of the program, one global accessor per resource, named as
// the resource: `imgBox()`, `imgFroga0()`, `s000()`. The list itself is in ResourceList.h.
//
// Pictures: read from plat::Folders::resources() on first use and held for the rest of the run.
// Every call returns the same object, so controls may compare pictures by identity. When the
// file is missing or unreadable the accessor still returns that one object, unloaded (it draws
// a placeholder); the next call tries the file again and fills the same object in, so controls
// that already hold it show the picture from then on. The white-transparent flag belongs to the
// name, not to the file.
//
// Tones: read on first use; the first call settles the tone for the whole run. A tone that could
// not be read gives nullptr at that call and every later one.
#include "platform/Picture.h"
#include "platform/Sound.h"
#include <QString>

#define RES_PICTURE(name, file, transparent) plat::PicturePtr name();
#define RES_TONE(name, number) plat::SoundPtr name();
#include "shell/ResourceList.h"
#undef RES_PICTURE
#undef RES_TONE

// The picture of that catalogue name ("imgBox"), as its accessor gives it; nullptr for a name
// that is not in the catalogue.
plat::PicturePtr pictureByName(const QString& name);
// The tone of that number 0..179, as its accessor gives it; nullptr outside 0..179.
plat::SoundPtr toneByNumber(int n);

namespace catalogue {

struct PictureEntry {
    const char* name; // "imgBox"
    const char* file; // "imgBox.bmp"
    bool whiteTransparent;
};

constexpr int kToneCount = 180;
int pictureCount();
const PictureEntry& pictureEntry(int i); // 0 <= i < pictureCount(), catalogue order
int pictureIndex(const QString& name);   // -1 when not in the catalogue
QString toneFileName(int n);             // "s042.mp3"

// Tests: drops every held picture and tone, as at the start of a run.
void forgetAll();

} // namespace catalogue

/*
 * Turns the shared resource list into a picture table, matching enum indices and one global
 * accessor per resource, all served from a single store filled on demand. A picture that failed is
 * tried again on later calls and filled into the object already handed out, whereas a tone gets
 * one attempt. The lookups by name and by number end in the same two functions, so they share that
 * store.
 */
#include "shell/Resources.h"
#include "platform/Files.h"
#include <QCoreApplication>
#include <QHash>
#include <array>
#include <iterator>

namespace catalogue {
namespace {

constexpr PictureEntry kPictures[] = {
#define RES_PICTURE(name, file, transparent) {#name, file, transparent},
#define RES_TONE(name, number)
#include "shell/ResourceList.h"
#undef RES_PICTURE
#undef RES_TONE
};
constexpr int kPictureCount = int(std::size(kPictures));

// Built from the same list in the same order as kPictures, so pic_imgBox is the row of imgBox;
// both expansions must keep every entry.
enum PictureId : int {
#define RES_PICTURE(name, file, transparent) pic_##name,
#define RES_TONE(name, number)
#include "shell/ResourceList.h"
#undef RES_PICTURE
#undef RES_TONE
};

struct Held {
    std::array<plat::PicturePtr, kPictureCount> pictures;
    std::array<plat::SoundPtr, kToneCount> tones;
    // Needed because a null tone alone cannot tell a failed load from one not yet tried.
    std::array<bool, kToneCount> toneTried{};
};

Held& held() {
    static Held h;
    // Release the held pictures and tones while the application object still exists, not
    // among the statics after it.
    static const bool released = [] {
        if (QCoreApplication::instance()) qAddPostRoutine(forgetAll);
        return true;
    }();
    (void)released;
    return h;
}

QString inResources(const char* file) { return plat::Folders::resources() + "/" + QString::fromLatin1(file); }

} // namespace

int pictureCount() { return kPictureCount; }

const PictureEntry& pictureEntry(int i) { return kPictures[i]; }

int pictureIndex(const QString& name) {
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kPictureCount; ++i) h.insert(QString::fromLatin1(kPictures[i].name), i);
        return h;
    }();
    return byName.value(name, -1);
}

QString toneFileName(int n) { return QString("s%1.mp3").arg(n, 3, 10, QChar('0')); }

// Also clears toneTried, so tones are tried afresh; a picture asked for later is a new object, not
// the one controls may still hold.
void forgetAll() { held() = Held{}; }

plat::PicturePtr picture(int i) {
    plat::PicturePtr& slot = held().pictures[i];
    if (slot && slot->isLoaded()) return slot;
    const PictureEntry& e = kPictures[i];
    // The folder is looked up anew at every attempt.
    const QString path = inResources(e.file);
    if (!slot) {
        slot = plat::Picture::load(path, e.whiteTransparent);
    } else if (slot->path() == path) {
        slot->reload();
    } else {
        // The folder moved since the last attempt: fill the handed-out object from the new place.
        plat::PicturePtr fresh = plat::Picture::load(path, e.whiteTransparent);
        // Moving into *slot keeps the object's identity for controls that hold it; if the new
        // place fails too, the old unloaded object stays.
        if (fresh && fresh->isLoaded()) *slot = std::move(*fresh);
    }
    return slot;
}

plat::SoundPtr tone(int n) {
    Held& h = held();
    if (!h.toneTried[n]) {
        // Set before loading, so a failure settles the tone as null.
        h.toneTried[n] = true;
        plat::SoundPtr s = plat::Sound::load(plat::Folders::resources() + "/" + toneFileName(n));
        if (s && s->isLoaded()) h.tones[n] = std::move(s);
    }
    return h.tones[n];
}

} // namespace catalogue

#define RES_PICTURE(name, file, transparent) \
    plat::PicturePtr name() { return catalogue::picture(catalogue::pic_##name); }
#define RES_TONE(name, number) \
    plat::SoundPtr name() { return catalogue::tone(number); }
#include "shell/ResourceList.h"
#undef RES_PICTURE
#undef RES_TONE

plat::PicturePtr pictureByName(const QString& name) {
    const int i = catalogue::pictureIndex(name);
    return i < 0 ? nullptr : catalogue::picture(i);
}

// tone() indexes its arrays unchecked, so a number such as 180 must be stopped here.
plat::SoundPtr toneByNumber(int n) { return (n < 0 || n >= catalogue::kToneCount) ? nullptr : catalogue::tone(n); }

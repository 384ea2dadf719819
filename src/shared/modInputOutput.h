#pragma once
// The player list and the preferences file, and what every data file routine shares: the
// per-player file names and an end-of-file-safe field reader. The games' own files are in
// modInputOutputGames.h, in the same namespace.
//
// Start-up, after IOPlayers(false):
//     if (!modInputOutput::IOPrefs(false)) { modLists::MakeChordKeys(); modLists::MakePaintKeys(); }
//     modLookups::RefreshRandInst();
// A change of player, after IOPlayers(true):
//     modInputOutput::IOPrefs(false); modLookups::RefreshRandInst();
// ReadPlayerPrefs(atStartUp) does exactly that.
#include "platform/Files.h"
#include <QString>
#include <memory>

namespace modInputOutput {

// A per-player file: base name plus the current player's number ("" for player 0), in the
// preferences folder.
QString PlayerSuffix();
QString PlayerFile(const QString& base);

// The largest size of each field type: a reader of a fixed layout reads at most the sum of
// its fields' largest sizes, whatever the file's length.
constexpr qint64 kInt32Bytes = 4, kDoubleBytes = 8, kBooleanBytes = 1, kStringMaxBytes = 1 + 255;

// Reads fields and remembers whether each was whole. Past the end: 0, 0.0, False, "".
class FieldReader {
public:
    explicit FieldReader(plat::BinaryStream& s) : s_(s) {}
    int Int32();
    double Double();
    bool Boolean(); // any non-zero byte reads True
    QString String();
    bool whole() const { return whole_; } // every field so far was complete
    qint64 remaining() const;
    plat::BinaryStream& stream() { return s_; }
private:
    bool need(qint64 n);
    plat::BinaryStream& s_;
    bool whole_ = true;
};

// "QRVPlayers": current player index, last name index, the names. A list whose count or index
// is impossible (more than kMaxPlayers names among them) reads as the default list; names
// are clipped to 255 bytes when written. The file is read only as far as its names can reach.
// False when the file had to be written and could not be; the list in memory stays as it is.
constexpr int kMaxPlayers = 10000;
bool IOPlayers(bool bWrite);

// "QRVPrefs7" of the current player. A read returns true when the file's settings were read;
// false when it was created (with the default keys) or refused by its version marker. A write
// returns true when the whole file was written; on false the old file stays as it was.
bool IOPrefs(bool bWrite);
// Reads the current player's preferences, makes the default keys when nothing was read at
// start-up, and rebuilds the random-instrument pool.
void ReadPlayerPrefs(bool atStartUp);

// The version message's text and the marker of the preferences file.
QString VersionMessageText();
constexpr double kPrefsVersion = -7.0;

} // namespace modInputOutput

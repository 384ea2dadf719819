#include "modInputOutput.h"
#include "modVars.h"

namespace modInputOutput {

QString PlayerSuffix() {
    return modVars::iCurrentPlayer == 0 ? QString() : QString::number(modVars::iCurrentPlayer);
}

QString PlayerFile(const QString& base) { return plat::Folders::prefFile(base + PlayerSuffix()); }

// ---- FieldReader ----

qint64 FieldReader::remaining() const { return std::max<qint64>(0, s_.Length() - s_.Position()); }

bool FieldReader::need(qint64 n) {
    if (remaining() >= n) return true;
    whole_ = false;
    return false;
}

int FieldReader::Int32() {
    need(4);
    return s_.ReadInt32();
}

double FieldReader::Double() {
    need(8);
    return s_.ReadDouble();
}

bool FieldReader::Boolean() {
    need(1);
    return s_.ReadBoolean();
}

QString FieldReader::String() {
    if (!need(1)) return {};
    qint64 at = s_.Position();
    QByteArray len = s_.ReadBytes(1);
    s_.setPosition(at);
    if (!need(1 + static_cast<unsigned char>(len[0]))) {
        s_.setPosition(s_.Length());
        return {};
    }
    return s_.ReadPString();
}

// ---- QRVPlayers ----

namespace {
void defaultPlayers() {
    modVars::sPlayerNames.resize(0);
    modVars::sPlayerNames(0) = QStringLiteral("Player 1");
    modVars::iCurrentPlayer = 0;
}

void writePlayers(const QString& path) {
    auto s = plat::BinaryStream::create(path, /*keepTail=*/true);
    if (!s) return;
    int n = modVars::sPlayerNames.UBound();
    s->WriteInt32(modVars::iCurrentPlayer);
    s->WriteInt32(n);
    for (int i = 0; i <= n; ++i) s->WritePString(modVars::sPlayerNames(i));
    s->Close();
}

// Reads the list; a damaged file gives the default list, or the whole names before the damage.
void readPlayers(plat::BinaryStream& s) {
    FieldReader r(s);
    int current = r.Int32();
    int last = r.Int32();
    // Every name takes at least its length byte, so the file bounds the count.
    if (!r.whole() || last < 0 || static_cast<qint64>(last) + 1 > r.remaining()) {
        defaultPlayers();
        return;
    }
    modVars::StrArray1 names(last);
    int whole = 0;
    for (int i = 0; i <= last; ++i) {
        QString name = r.String();
        if (!r.whole()) break;
        names(i) = name;
        whole = i + 1;
    }
    if (whole == 0) {
        defaultPlayers();
        return;
    }
    if (whole <= last) names.resize(whole - 1);
    modVars::sPlayerNames = std::move(names);
    modVars::iCurrentPlayer = (current >= 0 && current < whole) ? current : 0;
}
} // namespace

void IOPlayers(bool bWrite) {
    const QString path = plat::Folders::prefFile(QStringLiteral("QRVPlayers"));
    if (!plat::fileExists(path)) {
        if (!bWrite) defaultPlayers();
        writePlayers(path);
        return;
    }
    if (bWrite) {
        writePlayers(path);
        return;
    }
    auto s = plat::BinaryStream::openRead(path);
    if (!s) {
        defaultPlayers();
        return;
    }
    readPlayers(*s);
}

} // namespace modInputOutput

#include "modInputOutput.h"
#include "modVars.h"
#include <algorithm>
#include <vector>

namespace modInputOutput {

QString PlayerSuffix() { return modVars::iCurrentPlayer == 0 ? QString() : QString::number(modVars::iCurrentPlayer); }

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

bool writePlayers(const QString& path) {
    auto s = plat::BinaryStream::create(path);
    if (!s) return false;
    int n = modVars::sPlayerNames.UBound();
    s->WriteInt32(modVars::iCurrentPlayer);
    s->WriteInt32(n);
    for (int i = 0; i <= n; ++i) s->WritePString(modVars::sPlayerNames(i));
    return s->Close();
}

// Reads the list; a damaged file gives the default list, or the whole names before the damage.
void readPlayers(plat::BinaryStream& s) {
    FieldReader r(s);
    int current = r.Int32();
    int last = r.Int32();
    // Every name takes at least its length byte, so the file bounds the count.
    if (!r.whole() || last < 0 || last >= kMaxPlayers || static_cast<qint64>(last) + 1 > r.remaining()) {
        defaultPlayers();
        return;
    }
    // Names are gathered as they prove whole, so memory follows the file, not its count.
    std::vector<QString> whole;
    for (int i = 0; i <= last; ++i) {
        QString name = r.String();
        if (!r.whole()) break;
        whole.push_back(std::move(name));
    }
    if (whole.empty()) {
        defaultPlayers();
        return;
    }
    modVars::StrArray1 names(static_cast<int>(whole.size()) - 1);
    for (int i = 0; i <= names.UBound(); ++i) names(i) = std::move(whole[i]);
    modVars::sPlayerNames = std::move(names);
    modVars::iCurrentPlayer = (current >= 0 && current <= modVars::sPlayerNames.UBound()) ? current : 0;
}
} // namespace

bool IOPlayers(bool bWrite) {
    const QString path = plat::Folders::prefFile(QStringLiteral("QRVPlayers"));
    if (!plat::fileExists(path)) {
        if (!bWrite) defaultPlayers();
        return writePlayers(path);
    }
    if (bWrite) return writePlayers(path);
    // The head says how many names follow; the file is read as far as they can reach.
    auto head = plat::BinaryStream::openRead(path, 2 * kInt32Bytes);
    if (!head) {
        defaultPlayers();
        return true;
    }
    head->setPosition(kInt32Bytes);
    const qint64 names = std::clamp<qint64>(qint64(head->ReadInt32()) + 1, 1, kMaxPlayers);
    auto s = plat::BinaryStream::openRead(path, 2 * kInt32Bytes + names * kStringMaxBytes);
    if (!s) {
        defaultPlayers();
        return true;
    }
    readPlayers(*s);
    return true;
}

} // namespace modInputOutput

#pragma once
// The numbered records the append tests write: 52 bytes, as the street game's, that say which
// copy wrote them and which record they are, and check themselves, so that a record torn,
// shifted, zeroed or mixed with another reads as no record.
#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <optional>

namespace appendtest {

constexpr int kBytes = 52;

inline char fill(int writer, int number, int at) { return char(1 + (writer * 131 + number * 17 + at * 7) % 251); }

inline QByteArray record(int writer, int number) {
    QByteArray r(kBytes, '\0');
    qToBigEndian<int32_t>(writer, r.data());
    qToBigEndian<int32_t>(number, r.data() + 4);
    for (int at = 8; at < kBytes; ++at) r[at] = fill(writer, number, at);
    return r;
}

struct Id {
    int writer, number;
};

// Which record `p` is, or nothing when it is no whole record of ours.
inline std::optional<Id> read(const char* p) {
    const Id id{qFromBigEndian<int32_t>(p), qFromBigEndian<int32_t>(p + 4)};
    if (id.writer < 0 || id.number < 0) return std::nullopt;
    for (int at = 8; at < kBytes; ++at)
        if (p[at] != fill(id.writer, id.number, at)) return std::nullopt;
    return id;
}

} // namespace appendtest

#pragma once
// The standard ways a data file gets damaged, made from one good file: empty, cut at each
// field boundary (and one byte short of it), random noise of a few lengths, and any patched
// copies the caller adds. Use with INSTANTIATE_TEST_SUITE_P and damagedName for readable names.
#include <QByteArray>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

struct DamagedFile {
    std::string name;
    QByteArray bytes;
};

// The good bytes with `patch` written over them at `offset`.
inline QByteArray patched(QByteArray good, int offset, const QByteArray& patch) {
    if (good.size() < offset + patch.size()) good.resize(offset + patch.size());
    good.replace(offset, patch.size(), patch);
    return good;
}

inline std::vector<DamagedFile> damagedFiles(const QByteArray& good, const std::vector<int>& boundaries,
                                             std::vector<DamagedFile> extra = {}) {
    std::vector<DamagedFile> out;
    out.push_back({"empty", QByteArray()});
    for (int b : boundaries) {
        if (b <= 0 || b >= good.size()) continue;
        out.push_back({"cut_at_" + std::to_string(b), good.left(b)});
        out.push_back({"cut_at_" + std::to_string(b - 1), good.left(b - 1)});
    }
    std::mt19937 gen(20261221);
    for (int len : {1, 7, 64, static_cast<int>(good.size()), 5000}) {
        QByteArray noise(len, '\0');
        for (auto& c : noise) c = static_cast<char>(gen() & 0xFF);
        out.push_back({"noise_" + std::to_string(len), noise});
    }
    for (auto& e : extra) out.push_back(std::move(e));
    // One case per name: boundaries next to each other would otherwise repeat a cut.
    std::vector<DamagedFile> unique;
    for (auto& d : out) {
        bool seen = false;
        for (auto& u : unique) seen = seen || u.name == d.name;
        if (!seen) unique.push_back(std::move(d));
    }
    return unique;
}

inline void PrintTo(const DamagedFile& d, std::ostream* os) { *os << d.name << " (" << d.bytes.size() << " bytes)"; }

inline std::string damagedName(const ::testing::TestParamInfo<DamagedFile>& info) { return info.param.name; }

} // namespace testsupport

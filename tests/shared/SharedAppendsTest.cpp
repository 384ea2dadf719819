// Two copies of the program appending to one record file at once, as a player who runs the
// suite twice does: every record either copy was told is kept is in the file exactly once, in
// the order it was played, and nothing in the file is torn, zeroed or mixed, whether the disk
// takes everything, refuses one copy's appends part-way, or is really full.
#include "AppendRecord.h"
#include "AppendWriterProcess.h"
#include "TestSupport.h"
#include "platform/Files.h"
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace {

struct Copy {
    int batches, perBatch;
    bool refuse;
};

struct Round {
    const char* name;
    Copy a, b;
    const char* tmpfsSize; // a small disk of its own that fills up; nullptr: the usual disk
};

// Starts a writer; its output is read once it has finished.
std::unique_ptr<QProcess> start(const QString& file, int writer, const Copy& c) {
    QStringList args{file, QString::number(writer), QString::number(c.batches), QString::number(c.perBatch)};
    if (c.refuse) args << QStringLiteral("refuse");
    return appendtest::startWriter(args);
}

// The records the writer reported kept.
std::vector<int> keptBy(QProcess& p) {
    std::vector<int> kept;
    for (const QByteArray& line : appendtest::linesOf(p)) kept.push_back(line.toInt());
    return kept;
}

void checkRound(const Round& r) {
    SCOPED_TRACE(r.name);
    QTemporaryDir dir;
    std::optional<testsupport::SmallDisk> disk;
    if (r.tmpfsSize) {
        disk.emplace(dir.path(), r.tmpfsSize);
        if (!disk->mounted()) {
            std::printf("[   NOTE   ] %s: no small disk can be mounted here (not root); left out\n", r.name);
            return;
        }
    }
    const QString file = dir.path() + QStringLiteral("/QRVStrollwayStatTrack");
    auto a = start(file, 1, r.a);
    auto b = start(file, 2, r.b);
    const std::vector<int> keptA = keptBy(*a), keptB = keptBy(*b);

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.size() % appendtest::kBytes, 0) << "whole records only";
    std::map<int, std::set<int>> seen;
    std::map<int, int> last{{1, -1}, {2, -1}};
    int garbled = 0, twice = 0, outOfOrder = 0;
    for (qint64 at = 0; at + appendtest::kBytes <= bytes.size(); at += appendtest::kBytes) {
        const auto id = appendtest::read(bytes.constData() + at);
        if (!id || (id->writer != 1 && id->writer != 2)) {
            ++garbled;
            continue;
        }
        if (!seen[id->writer].insert(id->number).second) ++twice;
        if (id->number < last[id->writer]) ++outOfOrder;
        last[id->writer] = id->number;
    }
    EXPECT_EQ(garbled, 0) << "records torn, zeroed or mixed";
    EXPECT_EQ(twice, 0) << "records written twice";
    EXPECT_EQ(outOfOrder, 0) << "records out of the order they were played";
    for (const auto& [writer, kept] : {std::pair{1, keptA}, std::pair{2, keptB}}) {
        int lost = 0;
        for (int n : kept) lost += seen[writer].count(n) == 0 ? 1 : 0;
        EXPECT_EQ(lost, 0) << "copy " << writer << " was told " << kept.size() << " records were kept";
        if (!r.tmpfsSize) {
            const Copy& c = writer == 1 ? r.a : r.b;
            EXPECT_EQ(int(kept.size()), c.batches * c.perBatch) << "on a disk with room, every record gets there";
        }
    }
    if (r.tmpfsSize) {
        EXPECT_LT(keptA.size() + keptB.size(), size_t(r.a.batches * r.a.perBatch + r.b.batches))
            << "the small disk filled up";
    }
}

} // namespace

TEST(SharedAppends, TwoCopiesAppendingToOneFileLoseDuplicateAndGarbleNothing) {
    // clang-format off
    const Round rounds[] = {
        {"the disk takes everything", {20, 150, false}, {3000, 1, false}, nullptr},
        {"one copy's appends refused part-way", {20, 150, true}, {3000, 1, false}, nullptr},
        {"both copies refused part-way", {30, 100, true}, {40, 75, true}, nullptr},
        {"a disk that fills up", {40, 150, false}, {3000, 1, false}, "160k"},
    };
    // clang-format on
    for (int round = 0; round < 2; ++round)
        for (const Round& r : rounds) checkRound(r);
}

// A rewrite of a record file holds the appends' lock on the file it replaces: another copy's
// append that waited for that lock meanwhile finds the file no longer at the path once it has
// it, and writes to the new file instead of the replaced one, which nobody reads.
TEST(SharedAppends, AnAppendThatWaitedThroughARewriteGoesToTheNewFile) {
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/QRVStrollwayStatTrack");
    const QByteArray rewritten = appendtest::record(1, 0) + appendtest::record(1, 1);
    testsupport::writeAll(file, appendtest::record(1, 0));
    std::unique_ptr<QProcess> other;
    {
        auto lock = plat::RecordLock::take(file);
        ASSERT_TRUE(lock);
        other = appendtest::startWriter({file, "2", "1", "1"});
        QThread::msleep(300); // the other copy opens the file and waits for its lock
        auto out = plat::PieceWriter::create(file);
        ASSERT_TRUE(out);
        out->write(rewritten);
        ASSERT_TRUE(out->commit());
    }
    EXPECT_EQ(appendtest::linesOf(*other), QList<QByteArray>{"0"});
    EXPECT_EQ(testsupport::readAll(file), rewritten + appendtest::record(2, 0));
}

// A second copy of the program, as far as a record file is concerned: appends numbered,
// self-checking records to one file through the games' append, and prints the number of every
// record it was told is kept, one a line. The append tests run two of these at once.
//
//     append_writer FILE WRITER BATCHES PER-BATCH [refuse]
//
// With `refuse`, every other append is refused part-way: the file may grow by only half the
// batch (a file-size limit, its signal ignored), so the records that waited go with the next.
//
//     append_writer hold FILE MS
//
// Holds the lock of FILE's appends (made when missing), as another copy stopped in the middle of
// an append or a backup tool would: prints "held" once it has it, and lets it go when its input
// ends or gives a line, or after MS milliseconds (so that a test of a write that would wait for
// good fails instead of hanging).
//
//     append_writer chord FOLDER WRITER FIRST-PLAYER ROUNDS SYNC-FOLDER|-
//
// The chord game in FOLDER, for players FIRST-PLAYER.. one round each: opens the game as a start
// does, plays one game (its date, score and distance say which copy and round it is) and saves it.
// Prints the round when both the opening and the game were kept. With a SYNC-FOLDER, the two
// copies (WRITER 1 and 2) begin every round together.
#include "AppendRecord.h"
#include "platform/Files.h"
#include "shared/GameFileIO.h"
#include "shared/modInputOutputGames.h"
#include "shared/modScores.h"
#include "shared/modVars.h"
#include <QFile>
#include <QString>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void limitFileSize(rlim_t bytes) {
    struct rlimit lim {};
    ::getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = bytes < lim.rlim_max ? bytes : lim.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &lim);
}

int hold(const char* file, int ms) {
    const int fd = ::open(file, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
    std::printf("held\n");
    std::fflush(stdout);
    struct pollfd in {
        STDIN_FILENO, POLLIN, 0
    };
    while (::poll(&in, 1, ms) < 0 && errno == EINTR) {}
    ::close(fd);
    return 0;
}

// Both copies have reached `round`: each leaves a mark and waits (10 s at most) for the other's.
void meet(const QString& sync, int writer, int round) {
    auto mark = [&](int w) { return sync + QStringLiteral("/%1-%2").arg(round).arg(w); };
    QFile mine(mark(writer));
    if (!mine.open(QIODevice::WriteOnly)) return;
    mine.close();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!QFile::exists(mark(3 - writer)) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
}

// One game, as the chord game's end puts it in a table that had none.
void playGame(int writer, int round) {
    auto& table = modScores::dChordStats;
    table = modVars::DblArray3(0, 3, 49);
    table(0, 0, 0) = 3800000000.0 + writer * 100000 + round;
    table(0, 0, 1) = writer;
    table(0, 0, 2) = round;
    for (int s = 0; s < 50; ++s) table(0, 1, s) = (writer * 7 + round + s) % 75;
}

int chord(char** argv) {
    using modInputOutput::gamefiles::Appended;
    modVars::ResetAll();
    plat::Folders::setPreferences(QString::fromLocal8Bit(argv[2]));
    const int writer = std::atoi(argv[3]), first = std::atoi(argv[4]), rounds = std::atoi(argv[5]);
    const QString sync = std::strcmp(argv[6], "-") == 0 ? QString() : QString::fromLocal8Bit(argv[6]);
    for (int player = first; player < first + rounds; ++player) {
        if (!sync.isEmpty()) meet(sync, writer, player);
        modVars::iCurrentPlayer = player;
        modScores::dChordStats = modVars::DblArray3(0, 3, 49);
        const bool opened = bool(modInputOutput::IOChordScores(false, false));
        playGame(writer, player);
        const modInputOutput::ChordFiles saved = modInputOutput::IOChordScores(true, false);
        if (opened && saved.appended == Appended::Kept) std::printf("%d\n", player);
    }
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using modInputOutput::gamefiles::Appended;
    if (argc == 4 && std::strcmp(argv[1], "hold") == 0) return hold(argv[2], std::atoi(argv[3]));
    if (argc == 7 && std::strcmp(argv[1], "chord") == 0) return chord(argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: append_writer FILE WRITER BATCHES PER-BATCH [refuse]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int writer = std::atoi(argv[2]), batches = std::atoi(argv[3]), perBatch = std::atoi(argv[4]);
    const bool refuse = argc > 5 && std::strcmp(argv[5], "refuse") == 0;
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit was {};
    ::getrlimit(RLIMIT_FSIZE, &was);

    std::vector<int> unsent; // records handed to an append that has not yet said kept
    int next = 0;
    auto report = [&](Appended a) {
        if (a != Appended::Kept) return;
        for (int n : unsent) std::printf("%d\n", n);
        unsent.clear();
    };
    for (int b = 0; b < batches; ++b) {
        QByteArray bytes;
        for (int i = 0; i < perBatch; ++i) {
            bytes += appendtest::record(writer, next);
            unsent.push_back(next++);
        }
        const bool refused = refuse && b % 2 == 1;
        if (refused) {
            struct stat st {};
            const off_t now = ::stat(argv[1], &st) == 0 ? st.st_size : 0;
            limitFileSize(rlim_t(now + bytes.size() / 2));
        }
        report(modInputOutput::gamefiles::appendRecords(path, bytes, appendtest::kBytes));
        if (refused) limitFileSize(was.rlim_cur);
    }
    // The quit's last try.
    report(modInputOutput::gamefiles::sendWaiting() ? Appended::Kept : Appended::Waiting);
    std::fflush(stdout);
    return 0;
}

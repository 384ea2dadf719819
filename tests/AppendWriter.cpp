// A second copy of the program, as far as a record file is concerned: appends numbered,
// self-checking records to one file through the games' append, and prints the number of every
// record it was told is kept, one a line. The append tests run two of these at once.
//
//     append_writer FILE WRITER BATCHES PER-BATCH [refuse]
//
// With `refuse`, every other append is refused part-way: the file may grow by only half the
// batch (a file-size limit, its signal ignored), so the records that waited go with the next.
#include "AppendRecord.h"
#include "shared/GameFileIO.h"
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

void limitFileSize(rlim_t bytes) {
    struct rlimit lim {};
    ::getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = bytes < lim.rlim_max ? bytes : lim.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &lim);
}

} // namespace

int main(int argc, char** argv) {
    using modInputOutput::gamefiles::Appended;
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

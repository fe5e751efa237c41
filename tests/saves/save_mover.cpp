// Moves a play set's saves in and out around a pretend run, from a process of its own, for
// the tests that kill a launcher in the middle of a move.
//
//   save_mover run PLACE SET MOVES PATTERN
//       moves the set's saves in, "plays" (writes DOOMSAV7.DSG and overwrites DOOMSAV0.DSG in
//       PLACE, printing "played"), moves them out, prints "done".
//   save_mover recover MOVES
//       finishes what a killed mover left, prints what could not be finished, then "done".
//
// With SAVE_MOVER_STOP_AT=N it prints "stopped" at the N-th change on the disk and waits
// there until it is killed.
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "saves/save_move.h"

namespace {

int marks = 0;
int stopAt = 0;

void mark() {
    if (++marks != stopAt) return;
    std::printf("stopped\n");
    std::fflush(stdout);
    for (;;) ::pause();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    stopAt = std::atoi(qgetenv("SAVE_MOVER_STOP_AT").constData());
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("run") && argc == 6) {
        const SaveSwap swap{.place = QString::fromLocal8Bit(argv[2]),
                            .patterns = {QString::fromLocal8Bit(argv[5])},
                            .setFolder = QString::fromLocal8Bit(argv[3]),
                            .movesFolder = QString::fromLocal8Bit(argv[4])};
        QString reason;
        auto moved = moveSavesIn(swap, mark, &reason);
        if (!moved) {
            std::fprintf(stderr, "%s\n", qPrintable(reason));
            return 1;
        }
        const QDir place(swap.place);
        if (!write(place.filePath("DOOMSAV7.DSG"), "a new save of the set") ||
            !write(place.filePath("DOOMSAV0.DSG"), "slot 0 of the set, saved again"))
            return 1;
        std::printf("played\n");
        std::fflush(stdout);
        if (!moveSavesOut(std::move(moved), mark, &reason)) {
            std::fprintf(stderr, "%s\n", qPrintable(reason));
            return 1;
        }
    } else if (mode == QLatin1String("recover") && argc == 3) {
        const QStringList messages =
            finishInterruptedSaveMoves(QString::fromLocal8Bit(argv[2]), mark);
        for (const QString& message : messages) std::fprintf(stderr, "%s\n", qPrintable(message));
        if (!messages.isEmpty()) return 1;
    } else {
        std::fprintf(stderr, "usage: save_mover run PLACE SET MOVES PATTERN | recover MOVES\n");
        return 2;
    }
    std::printf("done\n");
    return 0;
}

/*
 * Turns the text log of the fakegame helper back into runs, and polls that log for tests that
 * start a program without waiting for it.
 */
#include "support/fakegame_log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

std::vector<FakeGameRun> readFakeGameLog(const QString& logFile) {
    std::vector<FakeGameRun> runs;
    QFile f(logFile);
    if (!f.open(QIODevice::ReadOnly)) return runs;
    FakeGameRun run;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith("program=")) {
            // Starting afresh here drops a record that never reached its "end" line, so a
            // half-written run is not returned.
            run = {};
            run.program = line.mid(8);
        } else if (line.startsWith("cwd=")) {
            run.cwd = line.mid(4);
            run.rawCwd = raw.mid(4);
        } else if (line.startsWith("arg=")) {
            run.args << line.mid(4);
            run.rawArgs << raw.mid(4);
        } else if (line == "end") {
            runs.push_back(run);
        }
    }
    return runs;
}

std::vector<FakeGameRun> waitForFakeGameRuns(const QString& logFile, size_t count) {
    QElapsedTimer timer;
    timer.start();
    auto runs = readFakeGameLog(logFile);
    // On timeout the caller gets the runs found so far, which can be fewer than count.
    while (runs.size() < count && timer.elapsed() < 10000) {
        QThread::msleep(20);
        runs = readFakeGameLog(logFile);
    }
    return runs;
}

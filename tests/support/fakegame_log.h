#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <vector>

// One run of the fakegame helper, as it recorded itself: as UTF-8 text, and the bytes of its
// folder and arguments exactly as the system gave them.
struct FakeGameRun {
    QString program;
    QString cwd;
    QStringList args;
    QByteArray rawCwd;
    QByteArrayList rawArgs;
};

// Reads every run recorded in the log file, oldest first.
std::vector<FakeGameRun> readFakeGameLog(const QString& logFile);

// Waits (up to a few seconds) until the log holds at least count runs, and returns them.
std::vector<FakeGameRun> waitForFakeGameRuns(const QString& logFile, size_t count = 1);

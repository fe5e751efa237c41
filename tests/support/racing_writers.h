#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

// Two copies of a writer helper (settings_writer unless another is named) started together on
// one file; each does its part of the work and ends. Returns once both have ended, failing the
// test when either did not end well.
inline void raceWriters(const QStringList& first, const QStringList& second,
                        const QString& program = QStringLiteral(SETTINGS_WRITER_PATH)) {
    std::array<std::unique_ptr<QProcess>, 2> writers;
    const std::array<QStringList, 2> arguments{first, second};
    for (size_t i = 0; i < writers.size(); ++i) {
        writers[i] = std::make_unique<QProcess>();
        writers[i]->start(program, arguments[i]);
    }
    for (auto& w : writers) {
        ASSERT_TRUE(w->waitForStarted(30000)) << w->errorString().toStdString();
    }
    for (auto& w : writers) {
        // Only a guard against a writer that hangs; each round takes milliseconds.
        ASSERT_TRUE(w->waitForFinished(120000));
        EXPECT_EQ(w->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
    }
}

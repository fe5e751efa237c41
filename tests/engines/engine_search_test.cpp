// The search runs on its own thread, reports on ours, and runs once.
#include "engines/engine_search.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include "engines/wad_fixture.h"

namespace {

TEST(EngineSearchTest, ReportsOnItsOwnThreadOnceAndKeepsTheResult) {
    QTemporaryDir dir;
    putFile(dir.path(), "bin/crispy-doom", "#!/bin/sh\n", true);
    putFile(dir.path(), "wads/freedoom1.wad", wadBytes(kFreedoom1Lumps));
    EngineSearch search;
    // Only these two folders are searched, which is why exactly one program and one data file are
    // expected below.
    search.setPlaces({{dir.filePath("bin")}, {}, {dir.filePath("wads")}});
    int reports = 0;
    QThread* reportedOn = nullptr;
    QObject::connect(&search, &EngineSearch::finished, [&] {
        ++reports;
        reportedOn = QThread::currentThread();
    });
    search.start();
    search.start();  // already running: nothing more
    QElapsedTimer t;
    // The report reaches this thread through its event loop, so the wait has to process events.
    // After ten seconds it gives up and the assertion fails instead of the test hanging.
    t.start();
    while (!search.findings() && t.elapsed() < 10000) QCoreApplication::processEvents();
    ASSERT_NE(search.findings(), nullptr);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reportedOn, QThread::currentThread());
    ASSERT_EQ(search.findings()->programs.size(), 1u);
    ASSERT_EQ(search.findings()->data.size(), 1u);

    // Kept while the launcher runs: what is installed later shows after a restart.
    putFile(dir.path(), "bin/chocolate-doom", "#!/bin/sh\n", true);
    // A fresh search would now find two programs, so a count still at one shows that the kept
    // result was not replaced.
    search.start();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(search.findings()->programs.size(), 1u);
}

// Two hundred files give the search work to do while the block ends straight after start().
TEST(EngineSearchTest, DestroyedWhileSearchingWaitsAndReportsNothing) {
    QTemporaryDir dir;
    for (int i = 0; i < 200; ++i)
        putFile(dir.path(), QString("w/%1.wad").arg(i), wadBytes(kDoomLumps));
    int reports = 0;
    {
        // The counter lives outside this block, so it can still be read once the search is gone.
        EngineSearch search;
        search.setPlaces({{}, {}, {dir.filePath("w")}});
        QObject::connect(&search, &EngineSearch::finished, [&] { ++reports; });
        search.start();
    }
    // A report still queued for this thread would be delivered and counted here.
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 0);
}

}  // namespace

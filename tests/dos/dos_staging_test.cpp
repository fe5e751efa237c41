// The start's folder in the cache: claimed, emptied, filled, and what the game wrote moved out.
#include "dos/dos_staging.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/file_bytes.h"
#include "support/qstring_print.h"

namespace {

// Takes a start's folder through its life with real files in a temporary folder. claimStagingSlot
// hands out a numbered folder; writeStaging empties run.slotFolder and fills it with the C link to
// the game, the D folder of links and texts, and dosbox.conf; collectOutcome then reads D and
// moves the game's files home. dosPathOf has to fill run.staging before writeStaging, which lays
// out what that plan lists. The fixture sets slotFolder itself, so only the claiming test holds
// slots.
class DosStagingTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString root;
    QString game;
    DosRun run;

    void SetUp() override {
        root = dir.filePath("cache/tarvolin/dosbox");
        game = dir.filePath("game");
        QDir().mkpath(game);
        writeBytes(game + "/DOOM2.EXE", "MZ");
        run.staging.gameFolder = game;
        run.slotFolder = root + "/1";
        run.confText = "[autoexec]\nexit\n";
    }
    QString staged(const QString& name) const { return run.slotFolder + "/D/" + name; }
};

TEST_F(DosStagingTest, AStartFolderInUseIsNotHandedOutAgain) {
    QString reason;
    auto first = claimStagingSlot(root, &reason);
    auto second = claimStagingSlot(root, &reason);
    ASSERT_TRUE(first && second) << reason.toStdString();
    EXPECT_EQ(first->folder(), root + "/1");
    EXPECT_EQ(second->folder(), root + "/2");
    // A slot stays taken while its object lives. With 1 released and 2 still held, the next claim
    // gets 1 again and not 3.
    first.reset();
    auto third = claimStagingSlot(root, &reason);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->folder(), root + "/1");
}

TEST_F(DosStagingTest, AReusedFolderIsEmptiedWithoutTouchingWhatItsLinksPointAt) {
    const QString level = dir.filePath("wads/Long Name.wad");
    QDir().mkpath(dir.filePath("wads"));
    writeBytes(level, "level");
    run.staging.links << StagedLink{"LONGNAME.WAD", level};
    run.texts << StagedText{"TARVOLIN.RSP", "-file D:\\LONGNAME.WAD"};
    QString reason;
    ASSERT_TRUE(writeStaging(run, &reason)) << reason.toStdString();
    EXPECT_EQ(QFile::symLinkTarget(run.slotFolder + "/C"), game);
    EXPECT_EQ(QFile::symLinkTarget(staged("LONGNAME.WAD")), level);
    EXPECT_EQ(readBytes(staged("TARVOLIN.RSP")), "-file D:\\LONGNAME.WAD");
    EXPECT_EQ(readBytes(run.slotFolder + "/dosbox.conf"), "[autoexec]\nexit\n");

    // The copy keeps slotFolder, so the second write has to empty a folder holding links to the
    // level and, as C, to the whole game folder. They must be removed as links: following them
    // would delete the user's files.
    DosRun next = run;
    next.staging.links.clear();
    next.texts.clear();
    ASSERT_TRUE(writeStaging(next, &reason)) << reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(staged("LONGNAME.WAD")));
    EXPECT_FALSE(QFileInfo::exists(staged("TARVOLIN.RSP")));
    EXPECT_EQ(readBytes(level), "level");
    EXPECT_EQ(readBytes(game + "/DOOM2.EXE"), "MZ");
}

TEST_F(DosStagingTest, WhatTheGameWroteUnderShortNamesGoesBackUnderTheUsersNames) {
    const QString demos = dir.filePath("demos");
    QDir().mkpath(demos);
    writeBytes(demos + "/old run.lmp", "old");
    EXPECT_EQ(dosPathOf(run.staging, demos + "/old run"), "D:\\OUT\\OLDRUN");
    EXPECT_EQ(dosPathOf(run.staging, demos + "/demo one.dmo"), "D:\\OUT~1\\DEMOONE.DMO");
    QString reason;
    ASSERT_TRUE(writeStaging(run, &reason)) << reason.toStdString();
    // The demo that was there is reached under its short name.
    EXPECT_EQ(readBytes(staged("OUT/OLDRUN.LMP")), "old");
    // As the games write: over the old demo through its link, a new one by its short name.
    writeBytes(staged("OUT/OLDRUN.LMP"), "new");
    writeBytes(staged("OUT~1/DEMOONE.DMO"), "build demo");

    const DosOutcome outcome = collectOutcome(run);
    // OLDRUN.LMP needs no move, since the write went through its link into "old run.lmp".
    // DEMOONE.DMO is a plain file in staging and has to be moved to "demo one.dmo".
    EXPECT_TRUE(outcome.moveFailures.isEmpty());
    EXPECT_EQ(readBytes(demos + "/old run.lmp"), "new");
    EXPECT_EQ(readBytes(demos + "/demo one.dmo"), "build demo");
    // The full listing also shows that no short-named copy ended up among the user's files.
    EXPECT_EQ(QDir(demos).entryList(QDir::Files, QDir::Name),
              QStringList({"demo one.dmo", "old run.lmp"}));
}

TEST_F(DosStagingTest, TheErrorLevelAndAMissingProgramAreReadFromWhatDosWrote) {
    QString reason;
    ASSERT_TRUE(writeStaging(run, &reason));
    // Before DOS has written anything, the outcome reads as level 0 with the program found.
    EXPECT_EQ(collectOutcome(run).errorLevel, 0);
    EXPECT_FALSE(collectOutcome(run).missing);
    writeBytes(staged(kResultName), "1\r\n2\r\n3\r\n");
    writeBytes(staged(kMissingName), "C:\\DOOM2.EXE\r\n");
    EXPECT_EQ(collectOutcome(run).errorLevel, 3);
    EXPECT_TRUE(collectOutcome(run).missing);
}

}  // namespace

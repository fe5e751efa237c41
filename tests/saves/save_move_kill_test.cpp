// The launcher killed at every step of a save move, on one disk and across two: the next
// start finishes the move, and nothing is lost or mixed up.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "saves/save_fixture.h"

namespace {

struct Mover {
    QByteArray out, err;
    bool stopped = false;
    int exitCode = -1;
};

// Runs the mover; with stopAt, kills it (SIGKILL) where it stopped.
Mover runMover(const QStringList& arguments, int stopAt) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SAVE_MOVER_STOP_AT", QString::number(stopAt));
    process.setProcessEnvironment(environment);
    process.start(SAVE_MOVER_PATH, arguments);
    Mover mover;
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "save_mover did not start";
        return mover;
    }
    while (process.state() == QProcess::Running && !mover.out.contains("stopped")) {
        process.waitForReadyRead(100);
        mover.out += process.readAllStandardOutput();
    }
    if (mover.out.contains("stopped")) {
        mover.stopped = true;
        ::kill(pid_t(process.processId()), SIGKILL);
    }
    process.waitForFinished(10000);
    mover.out += process.readAllStandardOutput();
    mover.err = process.readAllStandardError();
    mover.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return mover;
}

class SaveMoveKillTest : public SaveMoveFixture, public ::testing::WithParamInterface<bool> {
  protected:
    bool mounted = false;

    void SetUp() override {
        SaveMoveFixture::SetUp();
        // Across disks: the game's folder on a tmpfs of its own.
        if (GetParam()) {
            mounted =
                ::mount("tmpfs", QFile::encodeName(place).constData(), "tmpfs", 0, "size=1m") == 0;
            if (!mounted)
                GTEST_SKIP() << "a second disk is a tmpfs, which can not be mounted "
                                "here (root only)";
        }
    }
    void TearDown() override {
        if (mounted) ::umount2(QFile::encodeName(place).constData(), MNT_DETACH);
    }
    void clear(const QString& folder) {
        QDir dir(folder);
        for (const QString& name :
             dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            ASSERT_TRUE(QFileInfo(dir.filePath(name)).isDir()
                            ? QDir(dir.filePath(name)).removeRecursively()
                            : dir.remove(name));
    }
};

TEST_P(SaveMoveKillTest, AKillAtEveryStepIsPutRightByTheNextStart) {
    const QString set = sets + "/Set";
    const QStringList run = {"run", place, set, moves, "doomsav*.dsg"};
    int steps = 0;
    for (int stopAt = 1;; ++stopAt) {
        SCOPED_TRACE("killed at step " + std::to_string(stopAt));
        clear(place);
        clear(sets);
        makePlayerFiles();
        make(set + "/DOOMSAV0.DSG", "the set's slot 0");
        make(set + "/DOOMSAV1.DSG", "the set's slot 1");
        const auto player = folderState(place);
        const auto setBefore = folderState(set);

        const Mover killed = runMover(run, stopAt);
        if (!killed.stopped) {
            // Past the last step: the run went through by itself.
            EXPECT_EQ(killed.exitCode, 0) << killed.err.toStdString();
            EXPECT_EQ(folderState(place), player);
            steps = stopAt - 1;
            break;
        }
        const bool played = killed.out.contains("played");
        // The next start is killed too where it has anything to do, then one more finishes.
        const Mover interrupted = runMover({"recover", moves}, 1);
        const Mover recovered = runMover({"recover", moves}, 0);
        EXPECT_EQ(recovered.exitCode, 0) << recovered.err.toStdString();
        EXPECT_EQ(folderState(place), player);
        auto setAfter = folderState(set);
        if (played) {
            EXPECT_EQ(setAfter.keys(),
                      QStringList({"DOOMSAV0.DSG", "DOOMSAV1.DSG", "DOOMSAV7.DSG"}));
            EXPECT_EQ(setAfter["DOOMSAV0.DSG"].bytes, "slot 0 of the set, saved again");
            EXPECT_EQ(setAfter["DOOMSAV1.DSG"], setBefore["DOOMSAV1.DSG"]);
            EXPECT_EQ(setAfter["DOOMSAV7.DSG"].bytes, "a new save of the set");
        } else {
            EXPECT_EQ(setAfter, setBefore);
        }
        expectNothingLeft();
        if (HasFailure()) break;
        ASSERT_LT(stopAt, 200) << "the mover never ran through";
    }
    // In: the journal, two saves aside and two in with the journal before each but the
    // first, the journal of the moved-in state (9); out: the journal, three saves to the set
    // and the player's two back, the journal before each but the first, the journal removed
    // (11). Across disks each file takes three changes (copy, rename, removal) instead of one.
    EXPECT_EQ(steps, GetParam() ? 38 : 20);
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoDisks, SaveMoveKillTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AcrossDisks" : "OneDisk"; });

}  // namespace

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/process.h"
#include "support/fakegame_log.h"
#include "support/process_guards.h"

namespace {

// Members are destroyed in reverse order, so the log variable is restored before the temp folder
// goes. TearDown runs earlier still and leaves that folder before it is deleted.
class StartProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldFolder_ = QDir::currentPath();
        log_ = dir_.filePath("runs.log");
        // Set here and not in a constructor, because the path depends on a temp folder that SetUp
        // has first checked. Being optional lets the guard start late and still restore the
        // variable when the fixture is destroyed.
        logGuard_.emplace("FAKEGAME_LOG", QFile::encodeName(log_));
    }
    void TearDown() override { QDir::setCurrent(oldFolder_); }

    // A copy of the stand-in game at a path of the test's choosing, below the temp folder.
    QString installGame(const QString& relativePath) {
        const QString path = dir_.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        // QFile::copy carries the permissions over, so the copy stays executable. It refuses to
        // overwrite, so each path can be installed only once in a test.
        EXPECT_TRUE(QFile::copy(FAKEGAME_PATH, path)) << path.toStdString();
        return path;
    }

    QString path(const QString& relative) const { return dir_.filePath(relative); }

    // Starts the command line and returns the one run it made.
    FakeGameRun startAndRead(const QString& commandLine) {
        QString reason;
        EXPECT_TRUE(startProgram(commandLine, WindowStyle::NormalFocus, &reason))
            << reason.toStdString();
        // The log keeps earlier runs, so this helper fits only the first start of a test. A second
        // one would find two runs and fail the count; wait for the larger number instead.
        const auto runs = waitForFakeGameRuns(log_);
        EXPECT_EQ(runs.size(), 1u);
        return runs.empty() ? FakeGameRun{} : runs.front();
    }

    QTemporaryDir dir_;
    QString oldFolder_;
    QString log_;
    std::optional<EnvironmentGuard> logGuard_;
};

// Runs of blanks separate arguments without making any, and the blank at the end adds none. Quotes
// keep what is inside: \"x  y\" stays one argument with both blanks, and the empty pair of quotes
// is a real empty argument, so seven arguments arrive.
TEST_F(StartProgram, DoubledBlanksGiveNoEmptyArguments) {
    const FakeGameRun run = startAndRead(QStringLiteral(FAKEGAME_PATH) +
                                         "  -file  a.wad   -warp 1 \"x  y\" \"\"  -fast ");
    EXPECT_EQ(run.program, QFileInfo(FAKEGAME_PATH).canonicalFilePath());
    EXPECT_EQ(run.args, QStringList({"-file", "a.wad", "-warp", "1", "x  y", "", "-fast"}));
}

TEST_F(StartProgram, QuotedProgramPathWithBlanks) {
    const QString game = installGame("dir with blank/game");
    const FakeGameRun run = startAndRead("\"" + game + "\" -nosound \"two words\"");
    EXPECT_EQ(run.program, game);
    EXPECT_EQ(run.args, QStringList({"-nosound", "two words"}));
}

// Below the temp folder the line can be cut at \"dir\", which does not exist, at \"dir with\", the
// plain file made here, and at \"dir with blank/game\", the first cut that is a program. What
// follows it, -skill and 4, becomes the arguments.
TEST_F(StartProgram, UnquotedProgramPathWithBlanksIsFoundByPrefixes) {
    const QString game = installGame("dir with blank/game");
    // Shorter prefixes that are not programs must be passed over: a plain file, a folder.
    QFile plain(path("dir with"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const FakeGameRun run = startAndRead(game + "  -skill 4");
    EXPECT_EQ(run.program, game);
    EXPECT_EQ(run.args, QStringList({"-skill", "4"}));
}

// Both \"app\" and \"app two\" are programs, so the line \"app two x\" could mean either. The
// search stops at the first match, which leaves \"two\" as an argument.
TEST_F(StartProgram, ShortestProgramPrefixWins) {
    const QString shorter = installGame("app");
    installGame("app two");
    const FakeGameRun run = startAndRead(shorter + " two x");
    EXPECT_EQ(run.program, shorter);
    EXPECT_EQ(run.args, QStringList({"two", "x"}));
}

TEST_F(StartProgram, BareNameIsLookedForInTheCurrentFolderBeforePath) {
    const QString inGameFolder = installGame("game/ipxsetup.exe");
    const QString onPath = installGame("bin/ipxsetup.exe");
    const QString onlyOnPath = installGame("bin/sersetup.exe");
    // Both starts need this PATH: ipxsetup.exe exists in the game folder and in bin, so the first
    // shows which place wins, while sersetup.exe exists only in bin and must be found there.
    EnvironmentGuard pathGuard("PATH", QFile::encodeName(path("bin")) + ":/usr/bin:/bin");
    QString reason;
    ASSERT_TRUE(changeFolder(path("game"), &reason)) << reason.toStdString();

    const FakeGameRun run = startAndRead("ipxsetup.exe -nodes 2");
    EXPECT_EQ(run.program, inGameFolder);
    EXPECT_EQ(run.cwd, path("game"));
    EXPECT_EQ(run.args, QStringList({"-nodes", "2"}));

    ASSERT_TRUE(startProgram("sersetup.exe -dial 555", WindowStyle::MaximizedFocus, &reason))
        << reason.toStdString();
    // The first run is still in the log, so the wait is for two and the new run is at index 1.
    const auto runs = waitForFakeGameRuns(log_, 2);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].program, onlyOnPath);
    EXPECT_EQ(runs[1].cwd, path("game"));
    EXPECT_NE(runs[1].program, onPath);
}

TEST_F(StartProgram, FailuresSayWhy) {
    QFile plain(path("readme.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a program");
    plain.close();
    QFile garbage(path("broken"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(64, '\x01'));
    garbage.close();
    // With the execute bit set the file gets past the \"not executable\" check, and the failure
    // comes from the system refusing its content. That shows an error from the exec step also
    // reaches the caller, as the ENOEXEC text.
    garbage.setPermissions(garbage.permissions() | QFileDevice::ExeOwner);

    const std::vector<std::pair<QString, QString>> cases = {
        {"", "no program given"},
        {"   \t ", "no program given"},
        {"\"\" -x", "no program given"},
        {"/nonexistent/doom2.exe -file a.wad", "no such program: /nonexistent/doom2.exe"},
        {"tarvolin-no-such-tool -x", "no such program: tarvolin-no-such-tool"},
        {path("readme.txt") + " x", "not executable: " + path("readme.txt")},
        {"\"" + path("broken") + "\"",
         path("broken") + ": " + QString::fromLocal8Bit(std::strerror(ENOEXEC))},
    };
    for (const auto& [line, expected] : cases) {
        QString reason;
        EXPECT_FALSE(startProgram(line, WindowStyle::NormalFocus, &reason)) << line.toStdString();
        EXPECT_EQ(reason, expected) << line.toStdString();
    }
    EXPECT_TRUE(readFakeGameLog(log_).empty());
}

// Whether a child of ours is there, and whether one has ended, asked without reaping it.
enum class Children { None, Running, Ended };
Children ourChildren() {
    siginfo_t info{};
    // WNOWAIT leaves an ended child for the launcher's own thread to reap; without it this
    // question would take the exit status away. P_ALL covers every child of the test process, so
    // None also needs the games of earlier tests to be gone.
    if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno == ECHILD ? Children::None : Children::Running;
    // With WNOHANG the call also succeeds when children exist but none has ended, and si_pid is
    // then zero.
    return info.si_pid == 0 ? Children::Running : Children::Ended;
}

TEST_F(StartProgram, ReturnsWhileTheGameRunsAndReapsItWhenItEnds) {
    const QString release = path("release");
    EnvironmentGuard hold("FAKEGAME_HOLD", QFile::encodeName(release));
    // If the start waited for the game, the game would only end by giving up on its hold.
    const FakeGameRun run = startAndRead(QStringLiteral(FAKEGAME_PATH) + " -held");
    EXPECT_EQ(run.args, QStringList({"-held"}));
    QFile log(log_);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("gave up"));
    log.close();
    EXPECT_EQ(ourChildren(), Children::Running);

    ASSERT_TRUE(QFile(release).open(QIODevice::WriteOnly));
    QByteArray tail;
    // Waits up to 500 times 20 ms, ten seconds, and stops early on either word, so a game that
    // gave up fails the check below without using the whole time. The log is reopened each round
    // to see what was added.
    for (int i = 0; i < 500 && !tail.contains("released") && !tail.contains("gave up"); ++i) {
        QThread::msleep(20);
        QFile again(log_);
        if (again.open(QIODevice::ReadOnly)) tail = again.readAll();
    }
    EXPECT_TRUE(tail.contains("released"));

    // Ended, the game is reaped by the launcher's own waiting thread: no zombie stays.
    Children left = ourChildren();
    // The game writes \"released\" before it has exited and been reaped, so the end state is
    // polled for up to five seconds.
    for (int i = 0; i < 250 && left != Children::None; ++i) {
        QThread::msleep(20);
        left = ourChildren();
    }
    EXPECT_EQ(left, Children::None);
}

TEST(FolderChange, ChangesTheCurrentFolderOrSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString oldFolder = QDir::currentPath();
    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Starts with a change that works, so the later checks can show that failed changes and drive
    // texts leave that folder current.
    QString reason;
    EXPECT_TRUE(changeFolder(dir.path(), &reason));
    EXPECT_EQ(QDir::currentPath(), dir.path());

    const std::vector<std::pair<QString, int>> failures = {{dir.filePath("missing"), ENOENT},
                                                           {dir.filePath("file"), ENOTDIR}};
    for (const auto& [folder, error] : failures) {
        EXPECT_FALSE(changeFolder(folder, &reason));
        EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(error)));
    }
    EXPECT_FALSE(changeFolder({}, &reason));
    EXPECT_EQ(reason, "no folder given");
    EXPECT_EQ(QDir::currentPath(), dir.path());

    // One file tree: a drive text changes nothing.
    for (const QString& drive : {QString(), QStringLiteral("C:"), QStringLiteral("D:\\GAMES")})
        EXPECT_TRUE(changeDrive(drive, &reason));
    EXPECT_EQ(QDir::currentPath(), dir.path());
    // Goes back before the temp folder is deleted, or later tests would start in a folder that no
    // longer exists.
    QDir::setCurrent(oldFolder);
}

}  // namespace

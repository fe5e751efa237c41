// DOS programs started through the real DOSBox: what the program received and could open.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "dos/dos_start.h"
#include "dos/dosbox_fixture.h"
#include "platform/command_line.h"
#include "platform/path_text.h"

namespace {

class DosboxStartTest : public ::testing::Test {
  protected:
    DosboxEnvironment dosbox;
    QTemporaryDir work;
    QString game;
    FakeHost host;
    // Taken while the fixture is built, before SetUp changes the folder of the whole process.
    // TearDown goes back to it, so the next test does not start in a temporary folder that has
    // been removed.
    QString oldFolder = QDir::currentPath();
    // No program is named, so DOSBox is looked for on PATH; the test without a DOSBox relies on
    // that.
    const DosboxSettings settings{.program = {}, .useOwnSettings = true};

    void SetUp() override {
        if (const QString why = DosboxEnvironment::missing(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        dosbox.setUp();
        game = work.filePath("Doom 2 game");
        QDir().mkpath(game);
        // Makes the host carry out its calls. The native program test turns this off and reads the
        // recorded call instead.
        host.forReal = true;
        QString reason;
        ASSERT_TRUE(host.ChangeFolder(game, &reason)) << reason.toStdString();
    }
    void TearDown() override { QDir::setCurrent(oldFolder); }

    QString install(const char* program, const QString& as) {
        const QString path = QDir(game).filePath(as);
        EXPECT_TRUE(QFile::copy(DosboxEnvironment::program(program), path));
        return path;
    }
    QString make(const QString& relative, const QByteArray& content) {
        const QString path = work.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, content);
        return path;
    }
    // Starts the line, waits for DOSBox to end, returns what the program wrote.
    QStringList run(const QString& line, LongTail longTail = LongTail::ResponseFile) {
        // An EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns one. After a refused start the dump comes back empty, and the
        // caller's size check stops the test.
        EXPECT_TRUE(startGameProgram(host,
                                     {.commandLine = line, .longTail = longTail, .network = {}},
                                     WindowStyle::NormalFocus, {}, settings))
            << host.messageTexts().join("\n").toStdString();
        // The start returns while DOSBox is still running, so the dump and the messages about the
        // program's end are complete only after this wait.
        DosboxEnvironment::waitForEnds(host);
        const QString dump = QString::fromLocal8Bit(readBytes(QDir(game).filePath("TAILDUMP.TXT")));
        // The dump ends in a line break; without SkipEmptyParts an empty last entry would upset
        // the size checks.
        return dump.split("\r\n", Qt::SkipEmptyParts);
    }
};

TEST_F(DosboxStartTest, AnMzProgramGetsItsLevelsAsDosPathsItCanOpenAndTheOptionsInOrder) {
    install("TAILDUMP.EXE", "DOOM2.EXE");
    const QString level = make("My Levels/Final Map Pack.wad", "PWAD long named");
    make("Doom 2 game/E1.WAD", "PWAD inside");
    // The doubled blank before -skill and the blank at the end are there on purpose: the tail
    // keeps the first and loses the second.
    const QString line = "DOOM2.EXE -file " + quoteArgument(level) + " " +
                         quoteArgument(game + "/E1.WAD") + "  -skill 4 -fast -warp 1 2 -turbo 100 ";

    const QStringList dump = run(line);

    ASSERT_EQ(dump.size(), 3) << dump.join('\n').toStdString();
    // The level from outside the game folder is staged on D:, while E1.WAD lies in the game folder
    // and is reached on C: without staging.
    EXPECT_EQ(dump[0], "[ -file D:\\FINALMAP.WAD C:\\E1.WAD  -skill 4 -fast -warp 1 2 -turbo 100]");
    EXPECT_EQ(dump[1], "FILE D:\\FINALMAP.WAD OK [PWAD long named]");
    EXPECT_EQ(dump[2], "FILE C:\\E1.WAD OK [PWAD inside]");
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(QDir(game).filePath("USERAUTO.TXT")));
    // Nothing but the program's own output was written into the game folder.
    EXPECT_EQ(QDir(game).entryList(QDir::Files, QDir::Name),
              QStringList({"DOOM2.EXE", "E1.WAD", "TAILDUMP.TXT"}));
}

TEST_F(DosboxStartTest, AComProgramWithALongNameRunsFromTheStagingDrive) {
    install("TAILDUMP.COM", "Tail Dump.com");
    const QString map = make("maps/e1m1.map", "MAP");
    const QStringList dump =
        run("\"Tail Dump.com\"  -map " + map + " /v1 /l1 /s2", LongTail::Refuse);
    ASSERT_EQ(dump.size(), 2) << dump.join('\n').toStdString();
    // The blank in the program's own name must not split it: the tail starts after the closing
    // quote, with both blanks before -map kept.
    EXPECT_EQ(dump[0], "[  -map D:\\E1M1.MAP /v1 /l1 /s2]");
    EXPECT_EQ(dump[1], "FILE D:\\E1M1.MAP OK [MAP]");
}

TEST_F(DosboxStartTest, ABatchFileRunsAndDosboxStillClosesAfterIt) {
    install("TAILDUMP.EXE", "TAILDUMP.EXE");
    // %1 and %2 stand for -file and the staged level, so the dump proves that the arguments pass
    // through the batch file and that C: is reachable from inside it.
    make("Doom 2 game/GO.BAT", "@echo off\r\nTAILDUMP.EXE %1 %2 C:\\FROMBAT.TXT\r\n");
    make("Doom 2 game/FROMBAT.TXT", "batch");
    const QString level = make("levels/Some Level.wad", "level");
    const QStringList dump = run("GO.BAT -file " + quoteArgument(level), LongTail::Refuse);
    ASSERT_EQ(dump.size(), 3) << dump.join('\n').toStdString();
    // Some Level loses its blank and is cut to eight letters, SOMELEVE.
    EXPECT_EQ(dump[0], "[ -file D:\\SOMELEVE.WAD C:\\FROMBAT.TXT]");
    EXPECT_EQ(dump[1], "FILE D:\\SOMELEVE.WAD OK [level]");
    EXPECT_EQ(dump[2], "FILE C:\\FROMBAT.TXT OK [batch]");
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
}

TEST_F(DosboxStartTest, ALongDoomEngineLineGoesThroughAResponseFileTheGameReads) {
    install("TAILDUMP.EXE", "DOOM2.EXE");
    QString line = "DOOM2.EXE -file";
    // On the DOS side the tail would be 205 bytes: 6 for -file with its blank, 9 times 14 and 3
    // times 15 for the levels, and 28 for the options. That is over the 126 a DOS tail holds.
    for (int i = 1; i <= 12; ++i)
        line += ' ' + make(QString("wads/LEVEL%1.WAD").arg(i), QString("L%1").arg(i).toUtf8());
    line += " -skill 3 -warp 1 -turbo 100";

    const QStringList dump = run(line);

    // One line for the tail, one for the response file and twelve for the levels.
    ASSERT_EQ(dump.size(), 14) << dump.join('\n').toStdString();
    EXPECT_EQ(dump[0], "[ @D:\\TARVOLIN.RSP]");
    EXPECT_TRUE(
        dump[1].startsWith("FILE @D:\\TARVOLIN.RSP OK [-file D:\\LEVEL1.WAD D:\\LEVEL2.WAD"))
        << dump[1].toStdString();
    EXPECT_TRUE(dump[1].endsWith("D:\\LEVEL12.WAD -skill 3 -warp 1 -turbo 100]"));
    // The levels follow the tail and the response file, so level 1 is at index 2 and level 12 at
    // index 13.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(dump[1 + i], QString("FILE D:\\LEVEL%1.WAD OK [L%1]").arg(i));
}

TEST_F(DosboxStartTest, ALongBuildEngineLineIsRefusedAndNothingStarts) {
    install("TAILDUMP.EXE", "DUKE3D.EXE");
    // The tail is 137 characters: two blanks, -map and one blank make 7, and the name adds 130.
    // With LongTail::Refuse there is no response file to fall back on.
    const QString line = "DUKE3D.EXE  -map " + QString("x").repeated(130);
    EXPECT_FALSE(
        startGameProgram(host, {.commandLine = line, .longTail = LongTail::Refuse, .network = {}},
                         WindowStyle::MaximizedFocus, {}, settings));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains("137 characters"))
        << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.messages[0].text.contains("an MZ DOS program"));
    // No watched process means that DOSBox was not started either.
    EXPECT_TRUE(host.watchedPids.empty());
}

TEST_F(DosboxStartTest, AnErrorLevelIsReportedOnceTheProgramHasEnded) {
    install("TAILDUMP.EXE", "DOOM2.EXE");
    // Paths that are DOS paths already reach the program as written. Neither file opens, and the
    // program ends with an error level.
    const QStringList dump = run("DOOM2.EXE -file C:\\NOTHERE.WAD X:\\ALSO.WAD");
    ASSERT_EQ(dump.size(), 3);
    EXPECT_EQ(dump[1], "FILE C:\\NOTHERE.WAD ERR");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "DOOM2.EXE ended in DOSBox with error level 2.");
}

TEST_F(DosboxStartTest, AProgramGoneBeforeDosboxRunsItIsReported) {
    const QString exe = install("TAILDUMP.EXE", "DOOM2.EXE");
    // The start finds the program; it is gone by the time DOSBox (which takes over half a
    // second to come up) runs its autoexec.
    ASSERT_TRUE(startGameProgram(
        host, {.commandLine = "DOOM2.EXE", .longTail = LongTail::Refuse, .network = {}},
        WindowStyle::NormalFocus, {}, settings));
    // Has to follow the start at once: removed earlier, the program would be missed by the
    // launcher itself; removed later, DOSBox might have run it already.
    QFile::remove(exe);
    DosboxEnvironment::waitForEnds(host);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("DOSBox could not find DOOM2.EXE"))
        << host.messages[0].text.toStdString();
}

TEST_F(DosboxStartTest, RecordedDemosLandWhereTheUserChoseUnderTheNamesChosen) {
    install("TAILDUMP.EXE", "DOOM2.EXE");
    const QString demos = work.filePath("My Demos");
    QDir().mkpath(demos);
    // Three targets, three routes: a long name in an outside folder, a short name in the same
    // folder, and a long name in the game folder.
    const QStringList dump = run("DOOM2.EXE -record " + quoteArgument(demos + "/best run ever") +
                                 " -record " + quoteArgument(demos + "/SHORT") + " -record " +
                                 quoteArgument(game + "/in game folder"));
    ASSERT_EQ(dump.size(), 4) << dump.join('\n').toStdString();
    // A long name is recorded as 8.3 in an OUT folder and moved to the user's name after the run:
    // best run ever becomes BESTRUNE.LMP and comes back as best run ever.lmp.
    EXPECT_EQ(dump[1], "MADE D:\\OUT\\BESTRUNE.LMP");
    // SHORT fits 8.3, so the program writes straight into the user's folder, seen as D:\MYDEMOS,
    // and the file keeps the upper case ending DOS gave it.
    EXPECT_EQ(dump[2], "MADE D:\\MYDEMOS\\SHORT.LMP");
    // This demo belongs in another folder than the first one, so it gets an output folder of its
    // own, OUT~1.
    EXPECT_EQ(dump[3], "MADE D:\\OUT~1\\INGAMEFO.LMP");
    EXPECT_EQ(readBytes(demos + "/best run ever.lmp"), "DEMO");
    EXPECT_EQ(readBytes(demos + "/SHORT.LMP"), "DEMO");
    EXPECT_EQ(readBytes(game + "/in game folder.lmp"), "DEMO");
    // The listing also shows that no BESTRUNE.LMP stayed behind. Capitals sort before small
    // letters here.
    EXPECT_EQ(QDir(demos).entryList(QDir::Files, QDir::Name),
              QStringList({"SHORT.LMP", "best run ever.lmp"}));
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
}

TEST_F(DosboxStartTest, ATailOfTheFull126BytesArrivesWholeAndOneMoreGoesByResponseFile) {
    install("TAILDUMP.EXE", "DOOM2.EXE");
    const QString options = " -skill 3" + QString(" -x").repeated(39);  // 9 + 117 = 126 bytes
    // DOS keeps the tail in 128 bytes, of which one is the length and one the closing carriage
    // return; 126 are left for the text.
    ASSERT_EQ(options.size(), 126);
    QStringList dump = run("DOOM2.EXE" + options);
    ASSERT_FALSE(dump.isEmpty());
    EXPECT_EQ(dump[0], '[' + options + ']');

    // The added y makes 127 bytes. The response file then holds the options without their leading
    // blank, hence mid(1) below.
    dump = run("DOOM2.EXE" + options + "y");
    ASSERT_EQ(dump.size(), 2);
    EXPECT_EQ(dump[0], "[ @D:\\TARVOLIN.RSP]");
    EXPECT_EQ(dump[1], "FILE @D:\\TARVOLIN.RSP OK [" + options.mid(1) + "y]");
}

TEST_F(DosboxStartTest, AnOddlyNamedGameFolderAndLevelNamesStillOpen) {
    QString reason;
    // Replaces the folder from SetUp. install and run build their paths from game, so they follow,
    // but the host has to change into the new folder as well.
    game = work.filePath("100% \"quoted\" game");
    ASSERT_TRUE(QDir().mkpath(game));
    ASSERT_TRUE(host.ChangeFolder(game, &reason)) << reason.toStdString();
    install("TAILDUMP.EXE", "DOOM2.EXE");
    // Accents are folded to plain letters, blanks dropped and the rest cut at eight: UNICODEL. In
    // the next name the semicolon and the percent sign go, which leaves ABC.
    const QString accented = make("wads/Ünïcödé Lëvel.wad", "accented");
    const QString semicolon = make("wads/a;b%c.wad", "odd");
    const QStringList dump = run("DOOM2.EXE -file " + quoteArgument(accented) + ' ' +
                                 quoteArgument(semicolon) + " -name 100%");
    ASSERT_EQ(dump.size(), 3) << dump.join('\n').toStdString();
    // The percent sign in 100% is an argument of the user's, not part of a file name, so it
    // arrives unchanged although it marks variables in batch lines.
    EXPECT_EQ(dump[0], "[ -file D:\\UNICODEL.WAD D:\\ABC.WAD -name 100%]");
    EXPECT_EQ(dump[1], "FILE D:\\UNICODEL.WAD OK [accented]");
    EXPECT_EQ(dump[2], "FILE D:\\ABC.WAD OK [odd]");
}

// Names as the system has them, bytes that are not UTF-8 included.
QByteArray systemName(const QString& path) {
    // pathBytes turns the launcher's text form of a path back into the bytes on disk; the helpers
    // below hand these to the system calls directly.
    QByteArray bytes;
    EXPECT_TRUE(pathBytes(path, &bytes));
    return bytes;
}
void writeSystemFile(const QString& path, const QByteArray& content) {
    // Opened by its bytes, since QFile would encode the text itself and could miss a name that is
    // not UTF-8.
    const int fd = ::open(systemName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
    ASSERT_GE(fd, 0) << path.toStdString();
    EXPECT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
    ::close(fd);
}
QByteArray readSystemFile(const QString& path) {
    // One read of at most 4096 bytes is enough for the short files of these tests. A file that can
    // not be opened or read gives an empty array, which fails the caller's comparison.
    QByteArray content(4096, '\0');
    const int fd = ::open(systemName(path).constData(), O_RDONLY);
    if (fd < 0) return {};
    const ssize_t n = ::read(fd, content.data(), size_t(content.size()));
    ::close(fd);
    content.truncate(n < 0 ? 0 : n);
    return content;
}

// Level packs unpacked from old archives keep Latin-1 names; a game folder may have one too.
TEST_F(DosboxStartTest, NamesThatAreNotUtf8ReachTheProgramByTheirOwnBytes) {
    // A hex escape takes in as many hex digits as follow it. Here an l ends it; a letter from a to
    // f after the escape would become part of the number.
    const QString latin = work.path() + '/' + pathText("Sp\xe9le");
    game = latin + "/doom2";
    // mkdir makes one level at a time, so the outer folder has to come before the game folder.
    ASSERT_EQ(::mkdir(systemName(latin).constData(), 0755), 0);
    ASSERT_EQ(::mkdir(systemName(game).constData(), 0755), 0);
    QString reason;
    ASSERT_TRUE(host.ChangeFolder(game, &reason)) << reason.toStdString();
    writeSystemFile(game + "/DOOM2.EXE", readBytes(DosboxEnvironment::program("TAILDUMP.EXE")));
    const QString level = latin + '/' + pathText("caf\xe9.wad");
    writeSystemFile(level, "caf\xe9");

    // A demo recorded into that folder comes back under its own name.
    const QString demo = latin + '/' + pathText("d\xe9mo");

    EXPECT_TRUE(startGameProgram(host,
                                 {.commandLine = "DOOM2.EXE -file " + quoteArgument(level) +
                                                 " -record " + quoteArgument(demo),
                                  .longTail = LongTail::ResponseFile,
                                  .network = {}},
                                 WindowStyle::NormalFocus, {}, settings))
        << host.messageTexts().join("\n").toStdString();
    DosboxEnvironment::waitForEnds(host);
    // The byte outside UTF-8 is dropped from the DOS name, which leaves CAF.WAD and DMO. As DMO
    // differs from the demo's own name, the demo goes through D:\OUT and is renamed afterwards.
    EXPECT_EQ(readSystemFile(game + "/TAILDUMP.TXT"),
              "[ -file D:\\CAF.WAD -record D:\\OUT\\DMO]\r\nFILE D:\\CAF.WAD OK [caf\xe9]\r\n"
              "MADE D:\\OUT\\DMO.LMP\r\n");
    EXPECT_EQ(readSystemFile(demo + ".lmp"), "DEMO");
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
    // Qt's own clean-up would not find these names.
    QDir::setCurrent(oldFolder);
    std::filesystem::remove_all(systemName(latin).toStdString());
}

// A cache folder that can not be written: the message says which folder, why, and what to do.
class DosboxCacheTest : public DosboxStartTest {
  protected:
    // Stays empty when the test is skipped, which tells TearDown that there is no folder to
    // restore.
    QString root;
    bool mounted = false;

    void SetUp() override {
        DosboxStartTest::SetUp();
        // A skip inside the base SetUp returns from that function alone, so without this check the
        // work here would go on.
        if (IsSkipped()) return;
        root = dosbox.home.filePath(".cache/tarvolin/dosbox");
        ASSERT_TRUE(QDir().mkpath(root));
    }
    void TearDown() override {
        // The unmount comes first so that the chmod reaches the folder below the mount. Both must
        // be done before the temporary home is deleted, which needs a folder that can be written.
        // MNT_DETACH works even while something still uses the mount.
        if (mounted) ::umount2(QFile::encodeName(root).constData(), MNT_DETACH);
        if (!root.isEmpty()) ::chmod(QFile::encodeName(root).constData(), 0755);
        DosboxStartTest::TearDown();
    }
    // A small tmpfs of the test's own on the cache folder, where this user may mount one.
    bool mountTmpfs(unsigned long flags) {
        // Mounting needs rights that an ordinary user lacks; a false result sends the tests to
        // another way or to a skip. The 64k limit lets the disk fill up at once.
        mounted =
            ::mount("tmpfs", QFile::encodeName(root).constData(), "tmpfs", flags, "size=64k") == 0;
        return mounted;
    }
    // The one message of a start that must not happen.
    QString refusedStart() {
        install("TAILDUMP.EXE", "DOOM2.EXE");
        const QString level = make("levels/Some Level.wad", "level");
        EXPECT_FALSE(startGameProgram(host,
                                      {.commandLine = "DOOM2.EXE -file " + quoteArgument(level),
                                       .longTail = LongTail::Refuse,
                                       .network = {}},
                                      WindowStyle::NormalFocus, {}, settings));
        EXPECT_TRUE(host.watchedPids.empty());
        EXPECT_EQ(host.messages.size(), 1u) << host.messageTexts().join('\n').toStdString();
        // Without a message the text is empty and the caller's checks fail, instead of an index
        // past the end of the list.
        return host.messages.empty() ? QString() : host.messages[0].text;
    }
};

TEST_F(DosboxCacheTest, AReadOnlyCacheFolderSaysSo) {
    QString cause;
    // The read-only mount is tried first because it stops root too. Taking away the write
    // permission works for other users only, as root passes over permission bits.
    if (mountTmpfs(MS_RDONLY)) {
        cause = "Read-only file system";
    } else if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(root).constData(), 0555), 0);
        cause = "Permission denied";
    } else {
        GTEST_SKIP() << "root may write a read-only folder, and no tmpfs can be mounted here";
    }
    const QString text = refusedStart();
    EXPECT_TRUE(text.contains("The launcher's DOSBox folder " + root)) << text.toStdString();
    EXPECT_TRUE(text.contains(cause)) << text.toStdString();
    // The advice has to fit the cause: chmod helps with missing permission but not with a
    // read-only mount.
    EXPECT_TRUE(
        text.contains(cause == "Permission denied" ? "chmod -R u+w " + root : "mounted read-only"))
        << text.toStdString();
    // A start folder that can not be made must not be mistaken for one that another running game
    // holds.
    EXPECT_FALSE(text.contains("in use")) << text.toStdString();
}

TEST_F(DosboxCacheTest, AFullDiskSaysSo) {
    if (!mountTmpfs(0))
        GTEST_SKIP() << "a full disk is made as a small tmpfs, which can not be "
                        "mounted here (root only)";
    QFile filler(root + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // The flush matters: QFile buffers, so a write can succeed with the disk full already. On 64k
    // the loop ends after about sixteen blocks.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    const QString text = refusedStart();
    EXPECT_TRUE(text.contains("The launcher's DOSBox folder " + root)) << text.toStdString();
    EXPECT_TRUE(text.contains("No space left on device")) << text.toStdString();
    EXPECT_TRUE(text.contains("free some space")) << text.toStdString();
    EXPECT_FALSE(text.contains("in use")) << text.toStdString();
    // This text would show that the system's error number got lost before the message was made.
    EXPECT_FALSE(text.contains("Unknown error")) << text.toStdString();
}

TEST_F(DosboxStartTest, ThePlanShowsTheDosboxLineAndTheTailAndWritesNothing) {
    install("TAILDUMP.EXE", "DOOM2.EXE");
    const QString level = make("My Levels/Final Map Pack.wad", "x");
    // Planning takes no host, so it has nothing to start a program or show a message with; trouble
    // would come back in plan.error.
    const DosStartPlan plan =
        planGameStart({.commandLine = "DOOM2.EXE -file " + quoteArgument(level) + " -skill 2 ",
                       .longTail = LongTail::ResponseFile,
                       .network = {}},
                      game, settings);
    EXPECT_TRUE(plan.dos);
    EXPECT_EQ(plan.error, "");
    EXPECT_EQ(plan.kind, "an MZ DOS program");
    EXPECT_EQ(QFileInfo(plan.dosbox).fileName(), "dosbox");
    ASSERT_EQ(plan.dosboxArguments.size(), 2);
    EXPECT_EQ(plan.dosboxArguments[0], "-conf");
    // The plan names the DOS paths the real start would use, here with the blank at the end
    // already cut.
    EXPECT_EQ(plan.dosLine, "C:\\DOOM2.EXE -file D:\\FINALMAP.WAD -skill 2");
    EXPECT_FALSE(QDir(dosbox.home.filePath(".cache/tarvolin")).exists());
    EXPECT_EQ(QDir(game).entryList(QDir::Files), QStringList({"DOOM2.EXE"}));
}

TEST_F(DosboxStartTest, ADosboxThatCanNotComeUpIsReportedWithItsReason) {
    install("TAILDUMP.EXE", "DOOM2.EXE");
    // DOSBox inherits this environment, and SDL fails to start with a video driver it does not
    // know. The guard has to live through the start.
    EnvironmentGuard video("SDL_VIDEODRIVER", "no-such-driver");
    // The start itself succeeds, since the DOSBox process does come up; its failure is known after
    // the wait below.
    ASSERT_TRUE(startGameProgram(
        host, {.commandLine = "DOOM2.EXE", .longTail = LongTail::Refuse, .network = {}},
        WindowStyle::NormalFocus, {}, settings));
    DosboxEnvironment::waitForEnds(host);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains("stopped before DOOM2.EXE could run"))
        << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.messages[0].text.contains("Exit to error: Can't init SDL"))
        << host.messages[0].text.toStdString();
}

TEST_F(DosboxStartTest, TwoStartsAtOnceEachHaveTheirOwnFolder) {
    install("TAILDUMP.EXE", "DOOM2.EXE");
    const QString a = make("a/Level One.wad", "A"), b = make("b/Level Two.wad", "B");
    ASSERT_TRUE(startGameProgram(host,
                                 {.commandLine = "DOOM2.EXE -file " + quoteArgument(a),
                                  .longTail = LongTail::Refuse,
                                  .network = {}},
                                 WindowStyle::NormalFocus, {}, settings));
    // Follows without a wait, while the first DOSBox still holds folder 1, so this start has to
    // take folder 2.
    ASSERT_TRUE(startGameProgram(host,
                                 {.commandLine = "DOOM2.EXE -file " + quoteArgument(b),
                                  .longTail = LongTail::Refuse,
                                  .network = {}},
                                 WindowStyle::NormalFocus, {}, settings));
    DosboxEnvironment::waitForEnds(host);
    const QDir root(dosbox.home.filePath(".cache/tarvolin/dosbox"));
    // Levels are staged as symbolic links to the user's files, not as copies, and the links are
    // still there after DOSBox has ended.
    EXPECT_EQ(QFile::symLinkTarget(root.filePath("1/D/LEVELONE.WAD")), a);
    EXPECT_EQ(QFile::symLinkTarget(root.filePath("2/D/LEVELTWO.WAD")), b);
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
}

TEST_F(DosboxStartTest, NoDosboxMeansAMessageAndNothingElse) {
    install("TAILDUMP.EXE", "DOOM2.EXE");
    // PATH names a folder that was not created, so neither a DOSBox nor its other names can be
    // found.
    EnvironmentGuard path("PATH", QFile::encodeName(work.filePath("empty")));
    EXPECT_FALSE(startGameProgram(
        host, {.commandLine = "DOOM2.EXE -file x", .longTail = LongTail::Refuse, .network = {}},
        WindowStyle::NormalFocus, {}, settings));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains("DOOM2.EXE is an MZ DOS program"));
    EXPECT_TRUE(host.messages[0].text.contains("no DOSBox was found"));
    EXPECT_TRUE(host.watchedPids.empty());
    // DOSBox is looked for before anything is staged, so not even the cache folder appears.
    EXPECT_FALSE(QDir(dosbox.home.filePath(".cache/tarvolin")).exists());
}

TEST_F(DosboxStartTest, ANativeProgramStartsAsItAlwaysHas) {
    const QString line = QString(FAKEGAME_PATH) + " -file " + game + "/E1.WAD -skill 3";
    host.forReal = false;
    EXPECT_TRUE(startGameProgram(
        host, {.commandLine = line, .longTail = LongTail::ResponseFile, .network = {}},
        WindowStyle::NormalFocus, {}, settings));
    // The line goes to the host unchanged, with no drive letters, no short names and no watched
    // process.
    EXPECT_EQ(host.calls.back(), "StartProgram " + line);
    EXPECT_TRUE(host.watchedPids.empty());
}

}  // namespace

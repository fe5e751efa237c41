// The built program, started with a level file, hands it to a DOS default game in DOSBox and
// ends; DOSBox goes on without it.
#include <QElapsedTimer>
#include <QProcess>

#include "dos/dosbox_fixture.h"

namespace {

class DosboxPassThrough : public ::testing::Test {
  protected:
    DosboxEnvironment dosbox;
    QTemporaryDir root;
    QString programDir;

    void SetUp() override {
        if (const QString why = DosboxEnvironment::missing(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        dosbox.setUp();
        programDir = root.filePath("launcher");
        QDir().mkpath(programDir);
        ASSERT_TRUE(QFile::copy(TARVOLIN_PATH, programDir + "/tarvolin"));
    }

    // A game folder with the stand-in as its DOOM2.EXE, made the default game.
    QString makeDefaultGame(const QString& name) {
        const QString gameDir = root.filePath(name);
        QDir().mkpath(gameDir);
        EXPECT_TRUE(
            QFile::copy(DosboxEnvironment::program("TAILDUMP.EXE"), gameDir + "/DOOM2.EXE"));
        writeBytes(programDir + "/TARVOLIN.INI",
                   ("[StartUp]\r\nDefaultGame=doom2\r\n[doom2]\r\nnameofexe=DOOM2.EXE\r\n"
                    "dirofexe=" +
                    gameDir + "\r\ndriveofexe=/\r\n[DOSBox]\r\nusemysettings=1\r\n")
                       .toUtf8());
        return gameDir;
    }

    QString makeLevel(const QString& name, const QByteArray& content) {
        QDir().mkpath(root.filePath("My Levels"));
        const QString level = root.filePath("My Levels/" + name);
        writeBytes(level, content);
        return level;
    }

    // The launcher as a double click starts it: it hands the level over and ends.
    void runLauncher(const QString& level) {
        QProcess launcher;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        launcher.setProcessEnvironment(env);
        launcher.start(programDir + "/tarvolin", {level});
        ASSERT_TRUE(launcher.waitForFinished(10000));
        EXPECT_EQ(launcher.exitCode(), 0);
    }

    // What the stand-in wrote, once it has: it writes its file before it opens any level.
    static QByteArray waitForDump(const QString& gameDir) {
        const QString dump = gameDir + "/TAILDUMP.TXT";
        QElapsedTimer clock;
        clock.start();
        while (!readBytes(dump).contains("OK") && !readBytes(dump).contains("ERR") &&
               clock.elapsed() < 20000)
            QThread::msleep(20);
        QThread::msleep(300);
        return readBytes(dump);
    }
};

TEST_F(DosboxPassThrough, TheDefaultDosGameGetsTheLevelAsADosPathAfterTheLauncherHasEnded) {
    const QString gameDir = makeDefaultGame("doom two");
    const QString level = makeLevel("Opened By Double Click.wad", "the level");
    runLauncher(level);

    // The result batch runs once the program has ended, right before DOSBox exits.
    const QString result = dosbox.home.filePath(".cache/tarvolin/dosbox/1/D/ERRLEVEL.TXT");
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(result) && clock.elapsed() < 15000) QThread::msleep(20);
    QThread::msleep(300);
    EXPECT_EQ(readBytes(gameDir + "/TAILDUMP.TXT"),
              "[ -file D:\\OPENEDBY.WAD]\r\nFILE D:\\OPENEDBY.WAD OK [the level]\r\n");
}

// The first launcher has ended while its DOSBox still runs: the second start must leave that
// game's folder (its configuration, its C: and D: links) alone.
TEST_F(DosboxPassThrough, AGameStillRunningKeepsItsStartFolderAfterItsLauncherHasEnded) {
    const QString first = makeDefaultGame("first game");
    writeBytes(first + "/HOLD.TXT", "the first game waits until this is gone");
    runLauncher(makeLevel("First Level.wad", "first"));
    const QString second = makeDefaultGame("second game");
    runLauncher(makeLevel("Second Level.wad", "second"));
    EXPECT_EQ(waitForDump(second),
              "[ -file D:\\SECONDLE.WAD]\r\nFILE D:\\SECONDLE.WAD OK [second]\r\n");

    QFile::remove(first + "/HOLD.TXT");
    EXPECT_EQ(waitForDump(first),
              "[ -file D:\\FIRSTLEV.WAD]\r\nFILE D:\\FIRSTLEV.WAD OK [first]\r\n");
}

}  // namespace

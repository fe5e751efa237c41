// The built program, started with a level file, hands it to a DOS default game in DOSBox and
// ends; DOSBox goes on without it.
#include <QElapsedTimer>
#include <QProcess>

#include "dos/dosbox_fixture.h"

namespace {

TEST(DosboxPassThrough, TheDefaultDosGameGetsTheLevelAsADosPathAfterTheLauncherHasEnded) {
    if (const QString why = DosboxEnvironment::missing(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    DosboxEnvironment dosbox;
    dosbox.setUp();
    QTemporaryDir root;
    const QString programDir = root.filePath("launcher"), gameDir = root.filePath("doom two");
    QDir().mkpath(programDir);
    QDir().mkpath(gameDir);
    QDir().mkpath(root.filePath("My Levels"));
    ASSERT_TRUE(QFile::copy(TARVOLIN_PATH, programDir + "/tarvolin"));
    ASSERT_TRUE(QFile::copy(DosboxEnvironment::program("TAILDUMP.EXE"), gameDir + "/DOOM2.EXE"));
    const QString level = root.filePath("My Levels/Opened By Double Click.wad");
    writeBytes(level, "the level");
    writeBytes(programDir + "/TARVOLIN.INI",
               ("[StartUp]\r\nDefaultGame=doom2\r\n[doom2]\r\nnameofexe=DOOM2.EXE\r\ndirofexe=" +
                gameDir + "\r\ndriveofexe=/\r\n[DOSBox]\r\nusemysettings=1\r\n")
                   .toUtf8());

    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    launcher.setProcessEnvironment(env);
    launcher.start(programDir + "/tarvolin", {level});
    ASSERT_TRUE(launcher.waitForFinished(10000));
    EXPECT_EQ(launcher.exitCode(), 0);

    // The result batch runs once the program has ended, right before DOSBox exits.
    const QString result = dosbox.home.filePath(".cache/tarvolin/dosbox/1/D/ERRLEVEL.TXT");
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(result) && clock.elapsed() < 15000) QThread::msleep(20);
    QThread::msleep(300);
    EXPECT_EQ(readBytes(gameDir + "/TAILDUMP.TXT"),
              "[ -file D:\\OPENEDBY.WAD]\r\nFILE D:\\OPENEDBY.WAD OK [the level]\r\n");
}

}  // namespace

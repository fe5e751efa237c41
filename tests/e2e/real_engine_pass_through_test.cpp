// The built launcher hands a level file to the real Doom engine.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/real_engine.h"

namespace {

TEST(RealEngine, PassThroughHandsTheLevelToTheEngine) {
    RealEngine engine;
    if (!engine.missing().isEmpty()) GTEST_SKIP() << engine.missing().toStdString();

    QTemporaryDir root;
    // The game and level folders have spaces in their names, so the paths must come through the
    // hand-over in one piece.
    const QString programDir = root.filePath("launcher");
    const QString gameDir = root.filePath("game dir");
    const QString levelDir = root.filePath("levels dir");
    for (const QString& d : {programDir, gameDir, levelDir}) ASSERT_TRUE(QDir().mkpath(d));
    ASSERT_TRUE(QFile::copy(TARVOLIN_PATH, programDir + "/tarvolin"));
    const QString game = gameDir + "/chocolate-doom";
    ASSERT_TRUE(QFile::link(engine.enginePath(), game));
    const QString level = levelDir + "/test level.wad";
    RealEngine::writeEmptyPwad(level);
    // The settings lie beside the copied launcher. DefaultGame names the section whose program
    // gets the level, as the command line gives only the level.
    QFile ini(programDir + "/TARVOLIN.INI");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[StartUp]\r\nDefaultGame=doom2\r\n[doom2]\r\nnameofexe=" + game.toUtf8() +
              "\r\ndirofexe=" + gameDir.toUtf8() + "\r\ndriveofexe=/\r\n");
    // Closing writes out the buffered settings before the launcher starts and reads them.
    ini.close();

    const QString output = root.filePath("output.txt");
    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", root.path());
    launcher.setProcessEnvironment(env);
    launcher.setProcessChannelMode(QProcess::MergedChannels);
    // A file, not a pipe to this test: the engine goes on writing after the launcher has ended.
    // Merged channels bring the error output along.
    launcher.setStandardOutputFile(output);
    launcher.start(programDir + "/tarvolin", {level});
    ASSERT_TRUE(launcher.waitForFinished(30000)) << "the launcher ends after the hand-over";

    // The result is kept and checked only at the end, so the engine is stopped even when the line
    // never came.
    const bool added = RealEngine::waitForOutput(output, " adding " + level, 30000);
    RealEngine::stopEngines(root.path());
    QFile out(output);
    out.open(QIODevice::ReadOnly);
    EXPECT_TRUE(added) << out.readAll().toStdString();
}

}  // namespace

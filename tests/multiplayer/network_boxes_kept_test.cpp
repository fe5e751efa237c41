// The Multiplayer tab's Address and Port boxes, typed into by one launcher that then ends,
// are what the next launcher shows: each is kept in the settings file as it changes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/file_bytes.h"

namespace {

class NetworkBoxesKeptTest : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString programDir, session, ini;

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        programDir = root.filePath("launcher");
        ASSERT_TRUE(QDir().mkpath(programDir));
        session = programDir + "/launcher_session";
        ASSERT_TRUE(QFile::copy(LAUNCHER_SESSION_PATH, session));
        ini = programDir + "/TARVOLIN.INI";
        writeBytes(ini, "[StartUp]\r\nDefaultGame=nogame\r\n");
    }

    // One launcher from start to end; what it printed.
    QString run(const QStringList& script) {
        QProcess launcher;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", root.path());
        env.insert("XDG_CONFIG_HOME", root.filePath("config"));
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));
        launcher.setProcessEnvironment(env);
        launcher.start(session, script);
        EXPECT_TRUE(launcher.waitForFinished(60000));
        EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(launcher.readAllStandardOutput());
    }
};

TEST_F(NetworkBoxesKeptTest, TypedBoxesAreShownByTheNextLauncher) {
    // Looking at the boxes writes nothing.
    EXPECT_EQ(run({"show", "txtaddress", "show", "txtport"}), "txtaddress=\ntxtport=2342\n");
    EXPECT_EQ(readBytes(ini), "[StartUp]\r\nDefaultGame=nogame\r\n");

    run({"type", "txtaddress", "192.168.1.20", "type", "txtport", "29400", "exit"});
    EXPECT_EQ(readBytes(ini),
              "[StartUp]\r\nDefaultGame=nogame\r\n[Network]\r\n"
              "Address=192.168.1.20\r\nPort=29400\r\n");
    EXPECT_EQ(run({"show", "txtaddress", "show", "txtport"}),
              "txtaddress=192.168.1.20\ntxtport=29400\n");

    // Emptied again, the box is kept empty: this computer hosts.
    run({"type", "txtaddress", "", "exit"});
    EXPECT_EQ(run({"show", "txtaddress", "show", "txtport"}), "txtaddress=\ntxtport=29400\n");
}

}  // namespace

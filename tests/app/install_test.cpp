// An installed launcher: the files land in the prefix, the desktop entry and the level-file
// types validate, and the program keeps its settings in the user's configuration folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>

#include "support/fakegame_log.h"

namespace {

int runTool(const QString& program, const QStringList& args, QString* output = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted() || !p.waitForFinished(120000)) return -1;
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Everyone may enter and write the user's folders: the installed program runs as an ordinary
// user when the tests run as root, since root may write into any program folder. The prefix
// stays writable by its owner only, as an installed program's folder is.
void openUp(const QStringList& folders) {
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                     QFile::ExeOther;
    for (const QString& f : folders) QFile::setPermissions(f, all);
}

class InstallTest : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString prefix, config, home, gameDir, log;

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        prefix = root.filePath("prefix");
        config = root.filePath("config");
        home = root.filePath("home");
        gameDir = root.filePath("game");
        log = root.filePath("fakegame.log");
        for (const QString& d : {config + "/tarvolin", home, gameDir})
            ASSERT_TRUE(QDir().mkpath(d));
        QString out;
        ASSERT_EQ(runTool(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", prefix}, &out), 0)
            << out.toStdString();
        ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, gameDir + "/doom"));
        openUp({root.path(), config, config + "/tarvolin", home, gameDir});
    }

    // Runs the installed program, as an ordinary user when we are root. The configuration
    // folder goes over as bytes: a text would lose those that are not UTF-8.
    QProcess* start(const QStringList& args, const QByteArray& configValue = {}) {
        auto* p = new QProcess;
        const QByteArray ours = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configValue.isEmpty() ? config.toLocal8Bit() : configValue);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        qputenv("XDG_CONFIG_HOME", ours);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home);
        env.insert("FAKEGAME_LOG", log);
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(root.path());
        const QString program = prefix + "/bin/tarvolin";
        if (geteuid() == 0)
            p->start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                            "--", program} +
                                    args);
        else
            p->start(program, args);
        return p;
    }
};

TEST_F(InstallTest, FilesLandInThePrefixAndValidate) {
    for (const char* f :
         {"/bin/tarvolin", "/share/tarvolin/manual.txt", "/share/applications/tarvolin.desktop",
          "/share/mime/packages/tarvolin-levels.xml",
          "/share/icons/hicolor/scalable/apps/tarvolin.svg"})
        EXPECT_TRUE(QFile::exists(prefix + f)) << f;

    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (validate.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    QString out;
    EXPECT_EQ(runTool(validate, {prefix + "/share/applications/tarvolin.desktop"}, &out), 0)
        << out.toStdString();
    const QString desktop = QString::fromUtf8([&] {
        QFile f(prefix + "/share/applications/tarvolin.desktop");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    EXPECT_TRUE(desktop.contains("\nExec=tarvolin %f\n")) << "one level file is handed over";

    const QString mimeDb = QStandardPaths::findExecutable("update-mime-database");
    ASSERT_FALSE(mimeDb.isEmpty()) << "update-mime-database is not installed";
    EXPECT_EQ(runTool(mimeDb, {"-V", prefix + "/share/mime"}, &out), 0) << out.toStdString();
    EXPECT_FALSE(out.contains("rror")) << out.toStdString();
    EXPECT_TRUE(QFile::exists(prefix + "/share/mime/application/x-build-map.xml"));
}

TEST_F(InstallTest, InstalledPassThroughReadsTheSettingsFromTheUserConfigurationFolder) {
    QFile ini(config + "/tarvolin/TARVOLIN.INI");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[StartUp]\r\nDefaultGame=doom\r\n[doom]\r\nnameofexe=" + gameDir.toUtf8() +
              "/doom\r\ndirofexe=" + gameDir.toUtf8() + "\r\ndriveofexe=/\r\n");
    ini.close();
    const QString level = root.filePath("e1m1.wad");

    std::unique_ptr<QProcess> p(start({level}));
    ASSERT_TRUE(p->waitForStarted());
    ASSERT_TRUE(p->waitForFinished(30000)) << "the launcher ends after handing over the level";
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();

    const auto runs = waitForFakeGameRuns(log);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, QStringList({"-file", level}));
    EXPECT_EQ(runs[0].cwd, gameDir);
    EXPECT_FALSE(QFile::exists(prefix + "/bin/TARVOLIN.INI"));
}

// Whether a file of those exact bytes exists.
bool existsByBytes(const QByteArray& path) {
    struct stat info;
    return ::stat(path.constData(), &info) == 0;
}

// Started without a level, the launcher opens its window and creates its player database,
// the first file it saves; returns whether it made it at the path of those bytes.
bool savesDatabaseAt(QProcess& p, const QByteArray& database) {
    EXPECT_TRUE(p.waitForStarted());
    QElapsedTimer t;
    t.start();
    while (!existsByBytes(database) && t.elapsed() < 30000) QThread::msleep(50);
    p.kill();
    p.waitForFinished();
    return existsByBytes(database);
}

TEST_F(InstallTest, InstalledProgramSavesIntoTheUserConfigurationFolder) {
    std::unique_ptr<QProcess> p(start({}));
    EXPECT_TRUE(savesDatabaseAt(*p, QFile::encodeName(config + "/tarvolin/tarvolin.ddb")));
    EXPECT_EQ(QDir(prefix + "/bin").entryList(QDir::Files), QStringList({"tarvolin"}));
}

TEST_F(InstallTest, ARelativeConfigurationFolderIsIgnored) {
    std::unique_ptr<QProcess> p(start({}, "rel/cfg"));
    EXPECT_TRUE(savesDatabaseAt(*p, QFile::encodeName(home + "/.config/tarvolin/tarvolin.ddb")));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("rel"))) << "nothing below the current folder";
}

TEST_F(InstallTest, AConfigurationFolderThatIsNotUtf8IsUsedByteForByte) {
    const QByteArray folder = QFile::encodeName(root.path()) + "/caf\xe9";
    std::unique_ptr<QProcess> p(start({}, folder));
    EXPECT_TRUE(savesDatabaseAt(*p, folder + "/tarvolin/tarvolin.ddb"));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("caf\u00e9")));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("caf\ufffd")));
    // Names Qt can not spell: removed by their bytes.
    std::filesystem::remove_all(std::filesystem::path(folder.toStdString()));
}

}  // namespace

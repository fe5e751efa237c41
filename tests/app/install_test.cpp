// An installed launcher: the files land in the prefix, the desktop entry and the level-file
// types validate, and the program keeps its settings in the user's configuration folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>

#include "app/program_icon.h"
#include "support/fakegame_log.h"
#include "support/qstring_print.h"

namespace {

int runTool(const QString& program, const QStringList& args, QString* output = nullptr,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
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
        // Installed as a package is made: for /usr, into a staging folder (DESTDIR).
        const QString staging = root.filePath("staging");
        prefix = staging + "/usr";
        config = root.filePath("config");
        home = root.filePath("home");
        gameDir = root.filePath("game");
        log = root.filePath("fakegame.log");
        for (const QString& d : {config + "/tarvolin", home, gameDir})
            ASSERT_TRUE(QDir().mkpath(d));
        QString out;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DESTDIR", staging);
        ASSERT_EQ(runTool(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", "/usr"}, &out, env),
                  0)
            << out.toStdString();
        ASSERT_TRUE(QFile::exists(prefix + "/bin/tarvolin")) << out.toStdString();
        ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, gameDir + "/doom"));
        openUp({root.path(), config, config + "/tarvolin", home, gameDir});
    }

    // Runs the installed program as the user the tests run as, root included (who may write
    // into the program's folder, as into /usr/games), with a home folder of its own and no
    // configuration folder named: the settings go where the program itself chooses.
    QProcess* startAsOwner(const QStringList& args, const QProcessEnvironment& base) {
        auto* p = new QProcess;
        QProcessEnvironment env = base;
        env.remove("XDG_CONFIG_HOME");
        env.insert("HOME", home);
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));
        env.insert("FAKEGAME_LOG", log);
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(root.path());
        p->start(prefix + "/bin/tarvolin", args);
        return p;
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

// The desktop entry, the metainfo and the level-file types are named by the program's id.
const QString kDesktopEntry = QStringLiteral("/share/applications/org.tarvolin.frontend.desktop");
const QString kMetainfo = QStringLiteral("/share/metainfo/org.tarvolin.frontend.metainfo.xml");
const QString kManualPage = QStringLiteral("/share/man/man6/tarvolin.6");

TEST_F(InstallTest, FilesLandInThePrefixAndValidate) {
    for (const QString& f :
         {QStringLiteral("/bin/tarvolin"), QStringLiteral("/share/tarvolin/manual.txt"),
          kDesktopEntry, kMetainfo, kManualPage, QStringLiteral("/share/doc/tarvolin/LICENSE"),
          QStringLiteral("/share/mime/packages/tarvolin-levels.xml"),
          QStringLiteral("/share/icons/hicolor/scalable/apps/tarvolin.svg")})
        EXPECT_TRUE(QFile::exists(prefix + f)) << f.toStdString();

    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (validate.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    QString out;
    EXPECT_EQ(runTool(validate, {prefix + kDesktopEntry}, &out), 0) << out.toStdString();
    EXPECT_EQ(out, "") << "no hint either";
    const QString desktop = QString::fromUtf8([&] {
        QFile f(prefix + kDesktopEntry);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    EXPECT_TRUE(desktop.contains("\nExec=tarvolin %f\n")) << "one level file is handed over";

    const QString mimeDb = QStandardPaths::findExecutable("update-mime-database");
    ASSERT_FALSE(mimeDb.isEmpty()) << "update-mime-database is not installed";
    EXPECT_EQ(runTool(mimeDb, {"-V", prefix + "/share/mime"}, &out), 0) << out.toStdString();
    EXPECT_FALSE(out.contains("rror")) << out.toStdString();
    EXPECT_TRUE(QFile::exists(prefix + "/share/mime/application/x-build-map.xml"));
}

QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every capture of the pattern in the text, in order.
QStringList capturesOf(const QString& pattern, const QString& text) {
    QStringList found;
    for (const auto& m : QRegularExpression(pattern).globalMatch(text)) found << m.captured(1);
    return found;
}

// What a validator says beyond "valid": its error, warning, info and pedantic lines.
QStringList remarks(const QString& out) { return capturesOf(R"((?:^|\n)([EWIP]: [^\n]*))", out); }

TEST_F(InstallTest, MetainfoValidatesAndAgreesWithTheDesktopEntryAndTheLicence) {
    const QString appstream = QStandardPaths::findExecutable("appstreamcli");
    if (appstream.isEmpty()) GTEST_SKIP() << "appstreamcli is not installed (package appstream)";
    QString out;
    EXPECT_EQ(runTool(appstream, {"validate", "--pedantic", "--no-net", prefix + kMetainfo}, &out),
              0)
        << out.toStdString();
    EXPECT_EQ(remarks(out), QStringList()) << out.toStdString();
    // The metainfo and the desktop entry as a desktop finds them together.
    EXPECT_EQ(runTool(appstream, {"validate-tree", "--pedantic", "--no-net", prefix}, &out), 0)
        << out.toStdString();
    EXPECT_EQ(remarks(out), QStringList()) << out.toStdString();

    const QString metainfo = fileText(prefix + kMetainfo);
    const QString desktop = fileText(prefix + kDesktopEntry);
    EXPECT_EQ(capturesOf("<launchable type=\"desktop-id\">([^<]+)<", metainfo),
              QStringList{QFileInfo(kDesktopEntry).fileName()});
    EXPECT_EQ(capturesOf("<id>([^<]+)</id>", metainfo),
              QStringList{QFileInfo(kDesktopEntry).completeBaseName()});
    // The types the launcher offers to open are the ones it says it handles.
    EXPECT_EQ(capturesOf("<mediatype>([^<]+)<", metainfo),
              capturesOf("\nMimeType=([^\n]*)", desktop).value(0).split(';', Qt::SkipEmptyParts));
    const QString licence = fileText(prefix + "/share/doc/tarvolin/LICENSE");
    EXPECT_EQ(capturesOf("<project_license>([^<]+)<", metainfo),
              capturesOf("SPDX-License-Identifier: (\\S+)", licence));
    EXPECT_TRUE(licence.contains(
        "GNU GENERAL PUBLIC LICENSE\n                       Version 2, June 1991"));
    EXPECT_TRUE(licence.contains(
        "either version 2\nof the License, or (at your option) any later version."));
}

TEST_F(InstallTest, ManualPageRendersWithoutWarnings) {
    const QString page = prefix + kManualPage;
    const QString mandoc = QStandardPaths::findExecutable("mandoc");
    const QString man = QStandardPaths::findExecutable("man");
    if (mandoc.isEmpty() && man.isEmpty()) GTEST_SKIP() << "neither mandoc nor man is installed";
    QString out;
    if (!mandoc.isEmpty()) {
        EXPECT_EQ(runTool(mandoc, {"-T", "lint", "-W", "style", page}, &out), 0)
            << out.toStdString();
        EXPECT_EQ(out, "");
    }
    if (!man.isEmpty()) {
        // groff's own warnings, on the standard error; the page itself goes to the standard
        // output.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MANWIDTH", "80");
        env.insert("LC_ALL", "C.UTF-8");
        p.setProcessEnvironment(env);
        p.start(man, {"--warnings", "-E", "UTF-8", "-l", page});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()), "");
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains("--version"));
    }
}

// The icon theme's PNG files are the program's own picture, drawn at each size.
TEST_F(InstallTest, PngIconsAreTheProgramsPictureAtEachSize) {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path =
            prefix + QStringLiteral("/share/icons/hicolor/%1x%1/apps/tarvolin.png").arg(size);
        const QImage icon(path);
        ASSERT_FALSE(icon.isNull()) << path.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size)) << path.toStdString();
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
                  programIconImage(size).convertToFormat(QImage::Format_ARGB32))
            << path.toStdString();
    }
}

// The type a desktop gives the file (GLib's guess from its name and content), with the
// system's database and, when dataHome is given, the types installed below it.
QString contentType(const QString& file, const QString& dataHome) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", dataHome);
    p.setProcessEnvironment(env);
    p.start("gio", {"info", "-a", "standard::content-type", file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return "(gio failed)";
    return capturesOf("standard::content-type: (\\S+)", QString::fromUtf8(p.readAll())).value(0);
}

TEST_F(InstallTest, LevelFilesAreTypedByTheirContentAndOtherFilesKeepTheirType) {
    if (QStandardPaths::findExecutable("gio").isEmpty())
        GTEST_SKIP() << "gio is not installed (package libglib2.0-bin)";
    const QString mimeDb = QStandardPaths::findExecutable("update-mime-database");
    ASSERT_FALSE(mimeDb.isEmpty()) << "update-mime-database is not installed";
    // The installed types in a data folder of their own, over the system's database; and one
    // without them, for the type the system gives on its own.
    const QString withOurs = root.filePath("data"), without = root.filePath("nodata");
    ASSERT_TRUE(QDir().mkpath(withOurs + "/mime/packages"));
    ASSERT_TRUE(QDir().mkpath(without));
    ASSERT_TRUE(QFile::copy(prefix + "/share/mime/packages/tarvolin-levels.xml",
                            withOurs + "/mime/packages/tarvolin-levels.xml"));
    QString out;
    ASSERT_EQ(runTool(mimeDb, {withOurs + "/mime"}, &out), 0) << out.toStdString();

    const QString levels = root.filePath("levels");
    ASSERT_TRUE(QDir().mkpath(levels));
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(levels + '/' + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return f.fileName();
    };
    // A Build map starts with its version, then the player's start (x, y, z, angle, sector).
    const QByteArray start("\x00\x10\x00\x00\x00\x20\x00\x00\x00\x00\x01\x00\x00\x02\x00\x00", 16);
    const QByteArray wad("PWAD\x00\x00\x00\x00\x0c\x00\x00\x00", 12);
    const QByteArray text("; linker map of a program\n .text 0x00401000 main.o\n");
    const struct {
        QString name;
        QByteArray bytes;
        QString type;  // empty: the type the system gives without the launcher's types
    } cases[] = {
        {"E1L1.MAP", QByteArray("\x07\x00\x00\x00", 4) + start, "application/x-build-map"},
        {"big.map", QByteArray("\x08\x00\x00\x00", 4) + start, "application/x-build-map"},
        {"E1M1.MAP", QByteArray("BLM\x1a\x07\x00", 6) + start, "application/x-build-map"},
        // Known by the content, with no name ending to go by.
        {"E1L1", QByteArray("\x07\x00\x00\x00", 4) + start, "application/x-build-map"},
        {"e1m1.wad", wad, "application/x-doom-wad"},
        {"DOOM2.IWD", QByteArray("IWAD") + wad.mid(4), "application/x-doom-wad"},
        {"linker.map", text, ""},
        {"notes.wad", text, ""},
    };
    for (const auto& c : cases) {
        const QString file = write(c.name, c.bytes);
        const QString system = contentType(file, without);
        const QString type = contentType(file, withOurs);
        EXPECT_EQ(type, c.type.isEmpty() ? system : c.type) << c.name.toStdString();
        if (c.type.isEmpty()) {
            EXPECT_NE(type, "application/x-build-map") << c.name.toStdString();
        }
    }
    EXPECT_EQ(contentType(levels + "/linker.map", withOurs), "text/plain");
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

// Every file and folder below the folder, hidden ones too, by its path below it.
QStringList everythingBelow(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// Started by the superuser, who may write anywhere, the installed program still keeps its
// settings in the home folder's configuration folder and writes nothing into the installed
// tree; its message without a default game names the settings file it really reads.
TEST_F(InstallTest, StartedAsRootTheInstalledProgramWritesNothingBesideItself) {
    const QString staging = QFileInfo(prefix).path();
    const QString installed = everythingBelow(staging).join('\n');
    const QString settings = home + "/.config/tarvolin";

    QProcessEnvironment display = QProcessEnvironment::systemEnvironment();
    display.insert("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QProcess> window(startAsOwner({}, display));
    EXPECT_TRUE(savesDatabaseAt(*window, QFile::encodeName(settings + "/tarvolin.ddb")));

    QProcessEnvironment none = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) none.remove(name);
    std::unique_ptr<QProcess> level(startAsOwner({root.filePath("e1m1.wad")}, none));
    ASSERT_TRUE(level->waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(level->readAllStandardError());
    EXPECT_EQ(level->exitCode(), 1) << said.toStdString();
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(settings + "/TARVOLIN.INI")) << said.toStdString();

    EXPECT_EQ(everythingBelow(staging).join('\n'), installed);
    EXPECT_TRUE(QFileInfo(settings + "/tarvolin.ddb").isFile());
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

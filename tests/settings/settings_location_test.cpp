#include "settings/settings_location.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/qstring_print.h"

namespace {

class SettingsLocationTest : public ::testing::Test {
  protected:
    QTemporaryDir root;
    // Just a path; nothing creates it here, so a test can see whether the choice did.
    QString config() const { return root.filePath("config"); }
};

TEST_F(SettingsLocationTest, WritableProgramFolderKeepsSettingsBesideTheProgram) {
    const QString program = root.filePath("portable");
    ASSERT_TRUE(QDir().mkpath(program));
    EXPECT_EQ(settingsFolderFor(program, config()), program);
    EXPECT_FALSE(QDir(config()).exists());
    // The probe leaves nothing behind.
    EXPECT_TRUE(
        QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(SettingsLocationTest, UnwritableProgramFolderUsesTheUserConfigurationFolder) {
    // A folder that can not be written: here one that does not exist, which holds for root too.
    const QString program = root.filePath("usr/bin");
    const QString chosen = settingsFolderFor(program, config());
    // Separators are made alike first, so the comparison holds whichever kind is returned.
    EXPECT_EQ(QDir::fromNativeSeparators(chosen), config() + "/tarvolin");
    EXPECT_TRUE(QDir(chosen).exists()) << "created when first needed";
}

TEST_F(SettingsLocationTest, ProgramFolderHoldingASettingsFileStaysTheClassicPlace) {
    const QString program = root.filePath("readonly");
    ASSERT_TRUE(QDir().mkpath(program));
    QFile ini(program + "/TARVOLIN.INI");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    // The existing file has to decide now, since the folder refuses new ones.
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(settingsFolderFor(program, config()), program);
    // Write permission has to come back, or the temporary folder could not be removed.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Laid out in the test's folder: the program's folder and the folders made beside it.
struct Layout {
    const char* what;
    const char* program;       // the program's folder, below the test's folder
    QStringList made;          // other folders made, below the test's folder
    const char* systemFolder;  // a system program folder below the test's folder, or null
    bool installed;
};

// A Windows install keeps its manual beside the program, as the portable copy does: there only
// the place tells.
#ifdef Q_OS_WIN
constexpr bool kByLayout = false;
#else
constexpr bool kByLayout = true;
#endif

TEST_F(SettingsLocationTest, AnInstalledLauncherIsKnownByItsPlaceOrItsLayout) {
    const Layout layouts[] = {
        {"the package's layout", "usr/games", {"usr/share/tarvolin"}, nullptr, kByLayout},
        {"a prefix's layout", "local/bin", {"local/share/tarvolin"}, nullptr, kByLayout},
        {"below a system folder", "sys/games", {}, "sys", true},
        {"deep below a system folder", "sys/lib/tarvolin", {}, "sys", true},
        {"a folder of its own", "tarvolin-3.5", {}, nullptr, false},
        {"a bin folder of its own", "mine/bin", {"mine/share/other"}, nullptr, false},
        {"the manual folder beside, not a program folder",
         "tool/tarvolin",
         {"share/tarvolin"},
         nullptr,
         false},
        {"a name that only begins like a system folder", "system-copy", {}, "system", false},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.what);
        const QString program = root.filePath(l.program);
        ASSERT_TRUE(QDir().mkpath(program));
        for (const QString& made : l.made) ASSERT_TRUE(QDir().mkpath(root.filePath(made)));
        const QStringList system =
            l.systemFolder ? QStringList{root.filePath(l.systemFolder)} : QStringList{};
        EXPECT_EQ(isInstalledProgramFolder(program, system), l.installed);
        // The folder can be written (as root may write /usr/games): only an installed launcher
        // keeps its settings elsewhere.
        const QString chosen = settingsFolderFor(program, config(), system);
        EXPECT_EQ(QDir::fromNativeSeparators(chosen),
                  l.installed ? config() + "/tarvolin" : program);
        EXPECT_TRUE(QDir(program)
                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                        .isEmpty());
        QDir(config()).removeRecursively();
        QDir(root.filePath(QString(l.program).section('/', 0, 0))).removeRecursively();
        for (const QString& made : l.made)
            QDir(root.filePath(made.section('/', 0, 0))).removeRecursively();
    }
}

// An older version wrote its settings beside the installed program: they are not taken up
// again, and nothing more is written there.
TEST_F(SettingsLocationTest, AnInstalledLauncherIgnoresASettingsFileLeftBesideIt) {
    const QString program = root.filePath("usr/games");
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(root.filePath("usr/share/tarvolin")));
    QFile ini(program + "/TARVOLIN.INI");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    EXPECT_EQ(QDir::fromNativeSeparators(settingsFolderFor(program, config(), {})),
              kByLayout ? config() + "/tarvolin" : program);
    EXPECT_EQ(
        QDir::fromNativeSeparators(settingsFolderFor(program, config(), {root.filePath("usr")})),
        config() + "/tarvolin");
}

#ifndef Q_OS_WIN
// A link that the program is started through names its real place.
TEST_F(SettingsLocationTest, AProgramFolderReachedThroughALinkIsKnownByItsRealPlace) {
    const QString real = root.filePath("sys/tarvolin");
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, root.filePath("link")));
    EXPECT_TRUE(isInstalledProgramFolder(root.filePath("link"), {root.filePath("sys")}));
    EXPECT_FALSE(isInstalledProgramFolder(root.filePath("link"), {}));
}
#endif

}  // namespace

/*
 * Checks which folder is chosen for the settings: the program's own if it can be written or
 * already holds TARVOLIN.INI, otherwise a tarvolin folder below the user's configuration folder.
 */
#include "settings/settings_location.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

}  // namespace

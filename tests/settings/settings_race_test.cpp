// Two launchers saving settings at the same moment: each save is a read, a change and a
// replace of the whole file, so without a lock one save can put back a file that lacks the
// other's change.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QTemporaryDir>
#include <string>

#include "settings/settings_file.h"
#include "shared/launcher_state.h"
#include "support/file_bytes.h"
#include "support/racing_writers.h"

namespace {

// Large enough that each save takes a while, so the two copies' saves overlap.
QByteArray largeSettings() {
    QByteArray out = "[StartUp]\r\nDefaultGame=doom2\r\n";
    for (int i = 0; i < 4000; ++i)
        out += "[tool" + QByteArray::number(i) + "]\r\npath=" + QByteArray(100, 'p') + "\r\n";
    return out;
}

TEST(SettingsRace, TwoCopiesSavingTogetherLoseNoSave) {
    constexpr int kKeys = 40;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        LauncherState state;
        state.inifile = settingsFilePath(dir.path(), QLatin1Char('/'));
        const QByteArray original = largeSettings();
        writeBytes(state.inifile, original);

        // The two copies save different games' folders: keys of two sections.
        raceWriters({"--keys", state.inifile, "doom2", "level", QString::number(kKeys)},
                    {"--keys", state.inifile, "duke3d", "map", QString::number(kKeys)});

        int lost = 0;
        for (int i = 0; i < kKeys; ++i) {
            const QString level = "level" + QString::number(i), map = "map" + QString::number(i);
            if (ReadSetting(state.inifile, state.inibuf, "doom2", level, "lost") != level) ++lost;
            if (ReadSetting(state.inifile, state.inibuf, "duke3d", map, "lost") != map) ++lost;
        }
        EXPECT_EQ(lost, 0) << "saves lost of " << 2 * kKeys;
        EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "StartUp", "DefaultGame", "lost"),
                  "doom2");
        EXPECT_TRUE(readBytes(state.inifile).startsWith(original));
        // Nothing of the saves' own is left beside the file.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"TARVOLIN.INI"});
    }
}

}  // namespace

namespace {

// Another copy that holds the lock and does not let go: after a few seconds the save gives
// up, says why, and the file is as it was.
TEST(SettingsRace, ALockHeldByAnotherCopyFailsTheSaveAfterAFewSeconds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = settingsFilePath(dir.path(), QLatin1Char('/'));
    const QByteArray original = "[doom2]\r\nnameofexe=C:\\DOOM2\\DOOM2.EXE\r\n";
    writeBytes(file, original);
    QLockFile other(file + ".lock");
    ASSERT_TRUE(other.tryLock(0));

    QElapsedTimer waited;
    waited.start();
    QString reason;
    EXPECT_FALSE(WriteSetting(file, "doom2", "nameofexe", "D:\\X.EXE", &reason));
    EXPECT_GE(waited.elapsed(), 2000);
    EXPECT_TRUE(reason.contains(file)) << reason.toStdString();
    EXPECT_TRUE(reason.contains("another copy")) << reason.toStdString();
    EXPECT_EQ(readBytes(file), original);

    other.unlock();
    EXPECT_TRUE(WriteSetting(file, "doom2", "nameofexe", "D:\\X.EXE", &reason));
}

}  // namespace

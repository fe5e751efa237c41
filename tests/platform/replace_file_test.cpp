/*
 * Checks the two halves of saving a file through a temporary: clearing out temporaries that a
 * killed save left behind, and replacing the content in one step. The clean-up tests put a
 * candidate beside TARVOLIN.INI, set its age, run the removal and look at what is still there. A
 * candidate goes only if its name, its age and its kind all fit; the table varies the first two,
 * and a separate test covers folders and links.
 */
#include "platform/replace_file.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/file_bytes.h"

namespace {

// Qt can set a file time only on an open file. A failed ASSERT returns from this helper alone, so
// the calling test still goes on.
void age(const QString& path, int seconds) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                              QFileDevice::FileModificationTime));
}

struct Leftover {
    const char* name;
    int ageSeconds;
    bool removed;
};

// Only what a killed save of this very file leaves, once no writer can be at work on it.
const Leftover kLeftovers[] = {
    {"TARVOLIN.INI.tarvolin-aB3xYz.tmp", 120, true},
    {"TARVOLIN.INI.tarvolin-aB3xYz.tmp", 10, false},  // a save without the lock may be at it
    {"TARVOLIN.INI.tarvolin-aB3xY.tmp", 120, false},
    {"TARVOLIN.INI.tarvolin-aB3xYzz.tmp", 120, false},
    {"TARVOLIN.INI.tarvolin-aB-xYz.tmp", 120, false},
    {"TARVOLIN.INI.tarvolin-aB3xYz.tmp.bak", 120, false},
    {"TARVOLIN.INI.backup", 120, false},
    {"TARVOLIN.INI.aB3xYz", 120, false},
    {"TARVOLIN.INI.bak", 120, false},
    {"COMMIT.DAT.tarvolin-aB3xYz.tmp", 120, false},
    {"tarvolin.ini.tarvolin-aB3xYz.tmp", 120, false},
};

TEST(LeftoverTemporaries, OnlyOldFilesOfTheSavesOwnNameAreRemoved) {
    for (const Leftover& c : kLeftovers) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so no row sees another's files.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.filePath("TARVOLIN.INI");
        writeBytes(file, "[StartUp]\r\n");
        const QString other = dir.filePath(c.name);
        writeBytes(other, "kept?");
        age(other, c.ageSeconds);

        removeLeftoverTemporaries(file);
        EXPECT_EQ(!QFileInfo::exists(other), c.removed);
        EXPECT_TRUE(QFileInfo::exists(file));
    }
}

TEST(LeftoverTemporaries, AFolderOrALinkOfThatNameIsLeftAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("TARVOLIN.INI");
    writeBytes(file, "[StartUp]\r\n");
    const QString target = dir.filePath("keep.txt");
    writeBytes(target, "mine");
    // A check that follows the link would read the target's time, so the target is made old enough
    // to count as a leftover.
    age(target, 120);
    // \"Folder\" and \"Linked\" have six letters, like aB3xYz, so both names fit the pattern of a
    // temporary.
    const QString folder = dir.filePath("TARVOLIN.INI.tarvolin-Folder.tmp");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString link = dir.filePath("TARVOLIN.INI.tarvolin-Linked.tmp");
    ASSERT_TRUE(QFile::link(target, link));

    removeLeftoverTemporaries(file);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), "mine");
}

TEST(ReplaceFile, KeepsThePermissionsAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("TARVOLIN.INI");
    writeBytes(file, "old");
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, mode));

    QString reason;
    ASSERT_TRUE(replaceFileAtomically(file, "new", &reason)) << reason.toStdString();
    EXPECT_EQ(readBytes(file), "new");
    // The owner's, group's and others' bits; the user's are the access check's for whoever runs.
    constexpr int kFileMode = 0x7077;
    // The mode set above is 0x6040: owner read and write, group read. The mask drops the 0x0700
    // digit, which Qt works out for the current user.
    EXPECT_EQ(int(QFileInfo(file).permissions()) & kFileMode, int(mode) & kFileMode);
    // Hidden entries are listed too, so a temporary whose name starts with a dot would also show
    // up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"TARVOLIN.INI"});
}

}  // namespace

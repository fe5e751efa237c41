/*
 * Checks that replacing a whole file swaps its content and leaves the rest as it was: the
 * permissions, a link that leads to it, and the other entries of its folder. Refusals must give a
 * reason and keep what was there. Each test works in its own temp folder and lists it afterwards
 * to find stray files.
 */
#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/file_bytes.h"

namespace {

class WholeFileTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Hidden entries are included and the list is sorted by name, so it can be compared whole.
    QStringList entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    static mode_t mode(const QString& path) {
        // Zeroed first, so a failed stat gives mode 0 and can not pass for the expected
        // permissions.
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 07777;
    }
};

TEST_F(WholeFileTest, ReplacesTheContentAndKeepsTheFilesPermissions) {
    const QString file = dir.filePath("default.res");
    writeBytes(file, "old line\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    QString reason;
    ASSERT_TRUE(replaceWholeFile(file, "-file e1.wad\r\n", &reason)) << reason.toStdString();
    EXPECT_EQ(readBytes(file), "-file e1.wad\r\n");
    EXPECT_EQ(mode(file), 0640u);
    EXPECT_EQ(entries(), QStringList{"default.res"});
}

// Renaming a new file over the link's own path would turn the link into a plain file and leave the
// target old, so both are checked.
TEST_F(WholeFileTest, ALinkStaysALinkToTheReplacedFile) {
    const QString target = dir.filePath("real.res");
    writeBytes(target, "old");
    ASSERT_TRUE(QFile::link(target, dir.filePath("default.res")));
    QString reason;
    ASSERT_TRUE(replaceWholeFile(dir.filePath("default.res"), "new", &reason));
    EXPECT_EQ(QFileInfo(dir.filePath("default.res")).symLinkTarget(), target);
    EXPECT_EQ(readBytes(target), "new");
}

TEST_F(WholeFileTest, AMissingFolderOrAFolderInThePlaceIsRefusedAndNothingIsLeft) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("default.res"));
    QString reason;
    EXPECT_FALSE(replaceWholeFile(dir.filePath("default.res"), "lost", &reason));
    EXPECT_FALSE(reason.isEmpty());
    // Cleared so that the text of the first refusal can not satisfy the second check.
    reason.clear();
    EXPECT_FALSE(replaceWholeFile(dir.filePath("gone/default.res"), "lost", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(entries(), QStringList{"default.res"});
    EXPECT_TRUE(QFileInfo(dir.filePath("default.res")).isDir());
}

// A rename needs write permission only on the folder, so it alone would get past mode 0444; the
// refusal has to respect the file's own permissions.
TEST_F(WholeFileTest, AReadOnlyFileIsRefusedAndKept) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write read-only files";
    const QString file = dir.filePath("default.res");
    writeBytes(file, "kept");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    QString reason;
    EXPECT_FALSE(replaceWholeFile(file, "lost", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readBytes(file), "kept");
    EXPECT_EQ(entries(), QStringList{"default.res"});
}

}  // namespace

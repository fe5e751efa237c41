// A set's save folder on a read-only disk and on a full one, made as small tmpfs mounts.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include "saves/save_folder.h"
#include "support/qstring_print.h"

namespace {

// Each test gets a new, empty set folder, which it may mount over or make read-only; TearDown
// undoes both before root is destroyed.
class SaveFolderDiskTest : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString folder;
    bool mounted = false;

    void SetUp() override {
        folder = root.filePath("saves/A Set");
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override {
        // MNT_DETACH works even while the mount is in use. It comes before the chmod, so that the
        // mode is set on the folder underneath and QTemporaryDir can delete the tree.
        if (mounted) ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
    bool mountTmpfs(unsigned long flags) {
        mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags,
                          "size=64k") == 0;
        return mounted;
    }
};

// A read-only mount is tried first. Without the right to mount, mode 0555 does the same for an
// ordinary user, but root ignores permission bits, so root has to skip.
TEST_F(SaveFolderDiskTest, AReadOnlyFolderIsNamedWithTheCause) {
    QString cause;
    if (mountTmpfs(MS_RDONLY)) {
        cause = "Read-only file system";
    } else if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        cause = "Permission denied";
    } else {
        GTEST_SKIP() << "root may write a read-only folder, and no tmpfs can be mounted here";
    }
    const QString text = saveFolderProblem("A Set", folder);
    EXPECT_TRUE(text.contains("\"A Set\"")) << text.toStdString();
    EXPECT_TRUE(text.contains(folder)) << text.toStdString();
    EXPECT_TRUE(text.contains(cause)) << text.toStdString();
    EXPECT_TRUE(text.contains(cause == "Permission denied" ? "chmod -R u+w" : "mounted read-only"))
        << text.toStdString();
}

TEST_F(SaveFolderDiskTest, AFullDiskIsNamedWithTheCause) {
    if (!mountTmpfs(0))
        GTEST_SKIP() << "a full disk is made as a small tmpfs, which can not be mounted here "
                        "(root only)";
    // Shows that the folder is usable while there is space, so the later problem comes from the
    // filling alone.
    ASSERT_EQ(saveFolderProblem("A Set", folder), "");
    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // QFile buffers writes, so the flush is what brings the disk's error out. At most 16 blocks of
    // 4096 bytes fit into 64k.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    const QString text = saveFolderProblem("A Set", folder);
    EXPECT_TRUE(text.contains(folder)) << text.toStdString();
    EXPECT_TRUE(text.contains("No space left on device")) << text.toStdString();
    EXPECT_TRUE(text.contains("free some space")) << text.toStdString();
    // The probe is not left behind to fill the disk further.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"filler"}));
}

}  // namespace

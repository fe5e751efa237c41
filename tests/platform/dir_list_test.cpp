/*
 * Exercises the folder list and the drive list alone, and then both linked with two file lists.
 * Opening a folder emits Change when the folder differs from the one shown, and a folder that
 * can't be read emits unreadable and leaves the list as it was. Once linked, a new drive moves the
 * folder list to the folder remembered for that drive, and the file lists follow the folder. The
 * tests work on real temporary folders and count signals to tell a change from a mere second read.
 */
#include "platform/dir_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "launch/list_clicks.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "support/fake_host.h"

namespace {

// The lists give paths with the platform's own separators, so expected paths are converted the
// same way before they are compared.
QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// Gives each test an empty temporary folder and a list that shows nothing yet, so the first
// setPath already counts as one change.
class DirListTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    DirList list;
    int changes = 0;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        list.resize(200, 400);
        QObject::connect(&list, &DirList::Change, [this] { ++changes; });
    }

    // Makes the folder along with any parents it lacks, and returns its full path in the form the
    // list uses.
    QString mk(const QString& relative) {
        QDir().mkpath(dir.filePath(relative));
        return native(dir.filePath(relative));
    }

    QStringList entries() const {
        QStringList folders;
        for (int i = 0; i < list.count(); ++i) folders << list.folderAt(i);
        return folders;
    }

    // The folders from the root down to the folder.
    static QStringList above(const QString& folder) {
        // For "/tmp/x" the result is "/", "/tmp", "/tmp/x". The loop ends because cdUp returns
        // false at the root.
        QStringList up;
        QDir d(folder);
        up.prepend(native(d.absolutePath()));
        while (d.cdUp()) up.prepend(native(d.absolutePath()));
        return up;
    }
};

TEST_F(DirListTest, ShowsThePathFromTheRootThenTheSubFoldersInOrder) {
    const QString levels = mk("levels");
    // The names are made out of order and in mixed case, so the sorted result can't come from the
    // order of creation. The hidden folder must not be listed.
    for (const char* sub : {"zeta", "Beta", "alpha", ".hidden"}) mk(QString("levels/") + sub);
    QFile f(dir.filePath("levels/file.wad"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A link to a folder counts as a sub-folder and is sorted under its own name, whereas file.wad
    // is left out.
    QFile::link(dir.filePath("levels/zeta"), dir.filePath("levels/gamma"));

    ASSERT_TRUE(list.setPath(levels));

    QStringList expected = above(levels);
    ASSERT_EQ(expected.first(), native(QDir::rootPath()));
    for (const char* sub : {"alpha", "Beta", "gamma", "zeta"})
        expected << native(dir.filePath(QString("levels/") + sub));
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(list.path(), levels);
    // The folder shown is the last entry of the path part. With three path entries it is row 2,
    // and the sub-folders begin at row 3.
    EXPECT_EQ(list.currentRow(), above(levels).size() - 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(DirListTest, TheSameFolderAgainIsNoChangeButIsReadAgain) {
    const QString top = mk("top");
    ASSERT_TRUE(list.setPath(top));
    mk("top/new");
    ASSERT_TRUE(list.setPath(top + "/"));  // a trailing separator is the same folder
    EXPECT_EQ(changes, 1);
    // The sub-folders follow the path, so the only sub-folder of "top" is in the last row. Seeing
    // it proves the folder was read again though no Change came.
    EXPECT_EQ(list.folderAt(list.count() - 1), native(dir.filePath("top/new")));
    EXPECT_EQ(list.path(), top);
}

TEST_F(DirListTest, ReadAgainWithTheSameSubFoldersTheEntryChosenStaysAndTheReadIsTold) {
    const QString top = mk("top");
    mk("top/a");
    mk("top/b");
    ASSERT_TRUE(list.setPath(top));
    int rereads = 0;
    QObject::connect(&list, &DirList::Reread, [&rereads] { ++rereads; });
    // The current row and the folder shown are separate things: moving to an entry doesn't open
    // it.
    list.setCurrentRow(list.count() - 1);  // "b", moved to and not opened
    // A new plain file alters the folder but not its sub-folders, so the read is reported while
    // the rows and the current one stay.
    QFile(top + "/a file.wad").open(QIODevice::WriteOnly);
    ASSERT_TRUE(list.reread());
    EXPECT_EQ(rereads, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.currentRow(), list.count() - 1) << "no sub-folder changed";
    mk("top/c");
    ASSERT_TRUE(list.reread());
    EXPECT_EQ(rereads, 2);
    EXPECT_EQ(list.folderAt(list.count() - 1), native(dir.filePath("top/c")));
    // With a new sub-folder the rows are filled again, and the current row goes back from "b" to
    // the folder shown.
    EXPECT_EQ(list.folderAt(list.currentRow()), top) << "the lists are made anew";
}

TEST_F(DirListTest, TheRootKeepsItsSeparator) {
    ASSERT_TRUE(list.setPath(QDir::rootPath()));
    EXPECT_EQ(list.path(), native(QDir::rootPath()));
    EXPECT_EQ(list.folderAt(0), native(QDir::rootPath()));
}

TEST_F(DirListTest, DoubleClickAndEnterOpenAnEntry) {
    const QString top = mk("top");
    const QString sub = mk("top/sub");
    ASSERT_TRUE(list.setPath(top));
    // Opening a sub-folder only lengthens the path, so the rows above it keep their numbers and
    // "top" is still found at parentRow + 1.
    const int parentRow = list.currentRow() - 1;

    clicks::doubleClick(&list, list.count() - 1);
    EXPECT_EQ(list.path(), sub);

    list.setCurrentRow(parentRow + 1);  // "top" in the path shown above "sub"
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&list, &enter);
    EXPECT_EQ(list.path(), top);
    // The three changes are the first setPath, the double click and the Enter key.
    EXPECT_EQ(changes, 3);
}

TEST_F(DirListTest, AFolderRemovedMeanwhileLeavesTheListAndIsReported) {
    const QString top = mk("top");
    const QString gone = mk("top/gone");
    ASSERT_TRUE(list.setPath(top));
    const QStringList before = entries();
    QString reported, why;
    QObject::connect(&list, &DirList::unreadable, [&](const QString& f, const QString& r) {
        reported = f;
        why = r;
    });
    // The folder goes after the list was read, so its row is still there to be opened.
    ASSERT_TRUE(QDir(gone).removeRecursively());

    list.open(list.count() - 1);

    EXPECT_EQ(reported, gone);
    EXPECT_FALSE(why.isEmpty());
    // The failed open must keep the old rows, including the one whose folder is gone, and must not
    // count as a change.
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(list.path(), top);
    EXPECT_EQ(changes, 1);
}

TEST_F(DirListTest, TheRightButtonAsksAndOpensNothing) {
    const QString top = mk("top");
    mk("top/sub");
    ASSERT_TRUE(list.setPath(top));
    int right = 0;
    QObject::connect(&list, &DirList::rightButtonPressed, [&right] { ++right; });
    const int row = list.currentRow();

    // The row clicked is "sub" and the current one is "top", so a right click that moved the
    // current row would be noticed.
    clicks::click(&list, list.count() - 1, Qt::RightButton);

    EXPECT_EQ(right, 1);
    EXPECT_EQ(list.currentRow(), row);
    EXPECT_EQ(list.path(), top);
}

// Drives are given by the test, so the longest-prefix choice does not depend on the mounts of
// the machine.
class DriveListTest : public ::testing::Test {
  protected:
    DriveList drives;
    int changes = 0;

    void SetUp() override {
        drives.setDrives({"/", "/media/usb", "/media/usb2", "/mnt/cd"});
        // Connected after setDrives, so that filling the list for the first time isn't counted.
        QObject::connect(&drives, &DriveList::Change, [this] { ++changes; });
    }
};

#ifndef Q_OS_WIN
TEST_F(DriveListTest, AStoredTextSelectsTheLongestRootThatHoldsIt) {
    struct Case {
        const char* text;
        const char* drive;
    } cases[] = {
        {"/media/usb2/games/doom2", "/media/usb2"},
        {"/media/usb/x", "/media/usb"},
        {"/media/usb", "/media/usb"},
        {"/media/usbstick/x", "/"},  // a name that only starts like a root is not on it
        {"/mnt/cd", "/mnt/cd"},
        {"/ho", "/"},    // the stored three-character drive text of a folder under /home
        {"games", "/"},  // no root holds it: the list stays
        {"", "/"},
    };
    for (const Case& c : cases) {
        drives.setDrive(c.text);
        EXPECT_EQ(drives.drive(), c.drive) << c.text;
        // Each case starts from "/", so a text that no root holds shows up as "/" being kept.
        drives.setDrive("/");
    }
}

TEST_F(DriveListTest, ChangeComesOnlyWhenTheDriveDiffers) {
    drives.setDrive("/media/usb/a");
    drives.setDrive("/media/usb/b");
    drives.setDrive("nowhere");
    // The first call moves to the USB drive, the second names another folder on it, and the third
    // names no drive, which leaves one change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(drives.drive(), "/media/usb");
}

TEST_F(DriveListTest, EachDriveRemembersTheLastFolderShownOnIt) {
    // A drive with nothing remembered gives its own root.
    EXPECT_EQ(drives.currentFolder("/media/usb"), "/media/usb");
    drives.rememberFolder("/media/usb/wads");
    drives.rememberFolder("/media/usb/maps");
    drives.rememberFolder("/home/me");
    EXPECT_EQ(drives.currentFolder("/media/usb"), "/media/usb/maps");
    // "/home/me" lies under none of the longer roots, so it is remembered for "/". For the USB
    // drive the later of its two folders has replaced the earlier one.
    EXPECT_EQ(drives.currentFolder("/"), "/home/me");
    EXPECT_EQ(drives.currentFolder("/media/usb2"), "/media/usb2");
}

TEST_F(DriveListTest, NewDrivesKeepTheOneShownWhenItIsStillThere) {
    drives.setDrive("/mnt/cd");
    // Moving to "/mnt/cd" was itself a change, so the count starts again before the drives are
    // replaced.
    changes = 0;
    drives.setDrives({"/", "/mnt/cd"});
    EXPECT_EQ(drives.drive(), "/mnt/cd");
    EXPECT_EQ(changes, 0);
    drives.setDrives({"/", "/media/other"});
    // The drive shown is no longer in the new list, so the selection falls back to "/" and that is
    // told as a change.
    EXPECT_EQ(drives.drive(), "/");
    EXPECT_EQ(changes, 1);
}
#endif

TEST(MachineDrives, StartWithTheRoot) {
    const QStringList roots = DriveList::machineDrives();
    ASSERT_FALSE(roots.isEmpty());
#ifndef Q_OS_WIN
    EXPECT_EQ(roots.first(), "/");
    // The drives after the root must lie under one of the usual mount folders, so other mounts
    // don't fill the list. The test can't expect a certain drive, because that depends on the
    // machine.
    for (const QString& r : roots.mid(1))
        EXPECT_TRUE(r.startsWith("/media/") || r.startsWith("/mnt/") ||
                    r.startsWith("/run/media/") || r.startsWith("/Volumes/"))
            << r.toStdString();
#endif
}

// A drive list, a folder list and two file lists following each other.
class LinkedListsTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    FakeHost host;
    DriveList drive;
    DirList folders;
    FileList levels;
    FileList texts;
    QString a, b;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Two "drives" inside the temporary folder.
        a = native(dir.filePath("a"));
        b = native(dir.filePath("b"));
        // Both folders hold a file for each pattern, so each file list has one entry to show
        // wherever it follows. On b the files lie one level down, in the folder the tests
        // remember.
        for (const char* f : {"a/one.wad", "a/one.txt", "b/deep/two.wad", "b/deep/two.txt"}) {
            QDir().mkpath(QFileInfo(dir.filePath(f)).path());
            QFile file(dir.filePath(f));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        drive.setDrives({a, b});
        levels.setPattern("*.wad");
        texts.setPattern("*.txt");
        linkFolderLists(host, &drive, &folders, {&levels, &texts});
    }
};

TEST_F(LinkedListsTest, ADriveChangeMovesTheFolderToItsCurrentFolderAndTheFilesFollow) {
    ASSERT_TRUE(folders.setPath(a));
    EXPECT_EQ(levels.path(), a);
    EXPECT_EQ(texts.text(0), "one.txt");

    // Without this, b would open at its root, where there are no files. With it, the single
    // setDrive below has to reach "deep" and both file lists.
    drive.rememberFolder(b + "/deep");
    drive.setDrive(b);

    EXPECT_EQ(folders.path(), b + "/deep");
    EXPECT_EQ(levels.path(), b + "/deep");
    EXPECT_EQ(levels.text(0), "two.wad");
    EXPECT_EQ(texts.text(0), "two.txt");

    drive.setDrive(a);  // a remembers the folder shown on it
    EXPECT_EQ(folders.path(), a);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LinkedListsTest, AnUnreadableCurrentFolderLeavesTheListsAndPutsTheDriveBack) {
    ASSERT_TRUE(folders.setPath(a));
    ASSERT_TRUE(folders.setPath(b + "/deep"));  // remembered on b
    ASSERT_TRUE(folders.setPath(a));
    // The folder remembered for b vanishes while a is shown, so the trouble only appears when the
    // drive is changed.
    ASSERT_TRUE(QDir(b + "/deep").removeRecursively());

    drive.setDrive(b);

    // Setting the drive back to a must not bring up a second message.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("The folder " + b + "/deep can not be read: "))
        << host.messages[0].text.toStdString();
    EXPECT_EQ(host.messages[0].title, "Tarvolin");
    // The drive list had already moved to b when the folder failed, so it must return to a to
    // agree with the folder list.
    EXPECT_EQ(drive.drive(), a);
    EXPECT_EQ(folders.path(), a);
    EXPECT_EQ(levels.text(0), "one.wad");
}

TEST_F(LinkedListsTest, AFolderTheUserOpensThatCannotBeReadIsReported) {
    ASSERT_TRUE(folders.setPath(b));
    ASSERT_TRUE(QDir(b + "/deep").removeRecursively());
    // The last row is "deep", still listed because the folder was removed after the read.
    folders.open(folders.count() - 1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("The folder " + b + "/deep can not be read: "));
    EXPECT_EQ(folders.path(), b);
}

}  // namespace

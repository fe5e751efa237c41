/*
 * Checks the text viewer that opens when a file is picked in the form's File2 list. The fixture
 * tests write their files below levels first, call load(), pick a name and then look at viewer(),
 * shownText() and host.messages. viewer() is null while no viewer is open, and a closed one is let
 * go with letClosedWindowsGo() before a test asks for it again. The cases cover one window reused
 * from file to file, closing and reopening, character sets, and files that are empty, unreadable
 * or too long.
 */
#include "app/text_viewer.h"

#include <sys/stat.h>

#include "viewer/viewer_fixture.h"
#include "viewer/viewer_text.h"

using namespace Qt::StringLiterals;

namespace {

TEST(ViewerPath, AddsTheSeparatorOnlyWhenTheFolderLacksOne) {
    EXPECT_EQ(viewerPath("C:\\MAPS\\ALIENS", "ALIENS.TXT", '\\'), "C:\\MAPS\\ALIENS\\ALIENS.TXT");
    // A root already ends in its separator; adding another would double it.
    EXPECT_EQ(viewerPath("C:\\", "README.TXT", '\\'), "C:\\README.TXT");
    EXPECT_EQ(viewerPath("/", "readme.txt", '/'), "/readme.txt");
}

using TextViewerTest = ViewerFormTest;

TEST_F(TextViewerTest, PickingAFileShowsItUnderItsPath) {
    makeFile("levels/aliens.txt", "Aliens TC\r\nby Justin Fisher\r\n");
    load();
    pick("aliens.txt");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->isVisible());
    EXPECT_EQ(viewer()->windowTitle(), "Reading " + levels + "/aliens.txt");
    EXPECT_EQ(shownText(), "Aliens TC\nby Justin Fisher\n");
    EXPECT_TRUE(viewer()->txtfile->isReadOnly());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TextViewerTest, ArrowKeysWalkThroughTheFilesInOneViewer) {
    makeFile("levels/a.txt", "first");
    makeFile("levels/b.txt", "second");
    makeFile("levels/c.txt", "third");
    load();
    form->show();
    pick("a.txt");
    // Kept to compare addresses later: the next file has to appear in this same window, not in a
    // new one.
    frmreadtxt* first = viewer();
    ASSERT_NE(first, nullptr);
    press(form->File2, Qt::Key_Down);
    EXPECT_EQ(viewer(), first);
    EXPECT_EQ(viewer()->windowTitle(), "Reading " + levels + "/b.txt");
    EXPECT_EQ(shownText(), "second");
    press(form->File2, Qt::Key_Down);
    EXPECT_EQ(viewer(), first);
    EXPECT_EQ(shownText(), "third");
}

TEST_F(TextViewerTest, EscClosesTheViewerAndTheNextFileBringsANewOne) {
    makeFile("levels/a.txt", "first");
    makeFile("levels/b.txt", "second");
    load();
    pick("a.txt");
    ASSERT_NE(viewer(), nullptr);
    press(viewer()->txtfile, Qt::Key_Escape);
    letClosedWindowsGo();
    EXPECT_EQ(viewer(), nullptr);

    pick("b.txt");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->isVisible());
    EXPECT_EQ(shownText(), "second");

    // A click on the file already picked brings a closed viewer back.
    viewer()->close();
    letClosedWindowsGo();
    ASSERT_EQ(viewer(), nullptr);
    // b.txt is still the picked file, so the click signal alone has to reopen the viewer.
    emit form->File2->Click();
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->windowTitle(), "Reading " + levels + "/b.txt");
}

TEST_F(TextViewerTest, OtherKeysLeaveTheViewerOpen) {
    makeFile("levels/a.txt", "first");
    load();
    pick("a.txt");
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Q, Qt::Key_Delete}) {
        press(viewer()->txtfile, key);
        // If the key closed the viewer, it is gone after this call, so the null check stops the
        // test before the pointer is used again.
        letClosedWindowsGo();
        ASSERT_NE(viewer(), nullptr) << key;
        EXPECT_TRUE(viewer()->isVisible()) << key;
    }
    EXPECT_EQ(shownText(), "first") << "the text can not be changed";
}

TEST_F(TextViewerTest, ShowsDosTextAndUtf8Text) {
    // C9 followed by CD is not valid UTF-8. Read as DOS text, C9 CD CD BB is the top of the box
    // and 01 the smiley; the closing 1A, the DOS end-of-file mark, must not show.
    makeFile("levels/dos.txt", "\xC9\xCD\xCD\xBB\r\n\xBA\x01 \xBA\r\n\xC8\xCD\xCD\xBC\r\n\x1A");
    makeFile("levels/new.txt", "Ren\xC3\xA9 \xE2\x80\x94 \xE2\x95\x94");
    load();
    pick("dos.txt");
    EXPECT_EQ(shownText(), u"╔══╗\n║☺ ║\n╚══╝\n"_s);
    pick("new.txt");
    EXPECT_EQ(shownText(), u"René — ╔"_s);
}

TEST_F(TextViewerTest, AnEmptyFileShowsAnEmptyViewerUnderItsName) {
    makeFile("levels/full.txt", "something");
    makeFile("levels/empty.txt");
    load();
    pick("full.txt");
    // full.txt came first, so text left over from it would show here.
    pick("empty.txt");
    EXPECT_EQ(viewer()->windowTitle(), "Reading " + levels + "/empty.txt");
    EXPECT_EQ(shownText(), "");
    EXPECT_TRUE(host.messages.empty());
}

// The list was read before the file changed under it: gone, or replaced by a pipe or a link
// to a device. None of them may hang the launcher; each leaves the viewer empty and says so.
TEST_F(TextViewerTest, AFileThatCanNotBeReadLeavesTheViewerEmptyAndIsNamed) {
    makeFile("levels/a.txt", "old text");
    const QString gone = makeFile("levels/gone.txt", "x");
    const QString pipe = makeFile("levels/pipe.txt", "x");
    const QString zero = makeFile("levels/zero.txt", "x");
    load();
    ASSERT_TRUE(form->File2->setPath(levels));
    ASSERT_TRUE(QFile::remove(gone));
    ASSERT_TRUE(QFile::remove(pipe));
    // mkfifo fails on an existing path, so the plain file had to go first. With no writer, an
    // ordinary blocking open of the pipe for reading would wait for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::remove(zero));
    // Reading through this link to the end would never finish.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));

    for (const QString& path : {gone, pipe, zero}) {
        SCOPED_TRACE(path.toStdString());
        pick("a.txt");
        ASSERT_EQ(shownText(), "old text");
        host.messages.clear();
        pick(QFileInfo(path).fileName());
        EXPECT_EQ(viewer()->windowTitle(), "Reading " + path);
        EXPECT_TRUE(viewer()->isVisible());
        EXPECT_EQ(shownText(), "");
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_TRUE(host.messages[0].text.startsWith("Can not read " + path + ": "))
            << host.messages[0].text.toStdString();
        EXPECT_EQ(host.messages[0].title, "Tarvolin");
    }
}

TEST_F(TextViewerTest, ABigFileShowsItsFirstEightMegabytes) {
    // 8 MiB is 8388608 bytes, so this file is just ten bytes over the limit.
    QByteArray big(8 * 1024 * 1024 + 10, '.');
    for (qsizetype i = 99; i < big.size(); i += 100) big[i] = '\n';
    makeFile("levels/big.txt", big);
    load();
    pick("big.txt");
    const QString text = shownText();
    EXPECT_TRUE(text.startsWith(QString::fromLatin1(big.left(1000))));
    EXPECT_TRUE(text.endsWith("only its first 8 MiB are shown.]"));
    // The bound is 8388618 + 100, so after 8388608 characters at most 109 are left for the closing
    // notice.
    EXPECT_LT(text.size(), big.size() + 100);
}

}  // namespace

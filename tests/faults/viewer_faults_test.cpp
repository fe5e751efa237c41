// The text viewer with text files that can not be read and with a viewer the user has just
// closed, before the event loop has taken it away.
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>

#include "faults/ordinary_user.h"
#include "viewer/viewer_fixture.h"

namespace {

using ViewerFaultsTest = ViewerFormTest;

TEST_F(ViewerFaultsTest, AFileWithoutReadPermissionIsNamedAndTheNextOneShows) {
    if (ranAsOrdinaryUser()) return;
    makeFile("levels/a.txt", "readable");
    const QString locked = makeFile("levels/locked.txt", "secret");
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::WriteOwner));
    load();
    pick("locked.txt");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->windowTitle(), "Reading " + locked);
    EXPECT_EQ(shownText(), "");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Can not read " + locked + ": Permission denied");
    pick("a.txt");
    EXPECT_EQ(shownText(), "readable");
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(ViewerFaultsTest, AViewerClosedButNotYetGoneIsReplacedAndTheNewOneStays) {
    makeFile("levels/a.txt", "first");
    makeFile("levels/b.txt", "second");
    load();
    pick("a.txt");
    ASSERT_NE(viewer(), nullptr);
    QPointer<frmreadtxt> closed = viewer();

    // Closing only asks for the window to go; the next file comes before it has gone.
    closed->close();
    pick("b.txt");
    EXPECT_TRUE(closed.isNull()) << "the closed viewer went at once";
    QPointer<frmreadtxt> shown = viewer();
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->windowTitle(), "Reading " + levels + "/b.txt");
    letClosedWindowsGo();
    ASSERT_FALSE(shown.isNull()) << "the new viewer outlives the old one's deletion";
    EXPECT_EQ(viewer(), shown.data());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shownText(), "second");

    // A click on the file already picked brings it back the same way.
    shown->close();
    emit form->File2->Click();
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->isVisible());
    EXPECT_EQ(shownText(), "second");

    // The main window goes while a closed viewer waits to be deleted.
    viewer()->close();
    QPointer<frmreadtxt> waiting = viewer();
    form.reset();
    EXPECT_TRUE(waiting.isNull());
    letClosedWindowsGo();
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace

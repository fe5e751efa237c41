// The level folders each game was run from: kept in its settings section, offered on the File
// and the Options menus.
#include "launch/recent_folders.h"

#include <QMenu>
#include <QMenuBar>

#include "launch/launch_fixture.h"
#include "settings/settings_file.h"
#include "support/accessible_tree.h"

namespace {

// The list rule alone, without form or settings file: the folder goes to the front, an earlier
// entry of it is dropped, and the rest keep their order.
TEST(RecentFolderList, TheNewestGoesFirstOnceAndTheListStaysTenLong) {
    const QStringList ten = {"/0", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"};
    struct Case {
        QStringList before;
        QString folder;
        QStringList after;
    };
    // The last two cases part at the limit. A new folder put before ten pushes out "/9", while
    // "/9" itself only moves up: it is followed by "/0" to "/8", still ten entries and none lost.
    const Case cases[] = {
        {{}, "/a", {"/a"}},
        {{"/a", "/b"}, "/c", {"/c", "/a", "/b"}},
        {{"/a", "/b", "/c"}, "/b", {"/b", "/a", "/c"}},
        {{"/a", "/b"}, "/a", {"/a", "/b"}},
        {ten, "/new", QStringList{"/new"} + ten.mid(0, 9)},
        {ten, "/9", QStringList{"/9"} + ten.mid(0, 9)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withFolderFirst(c.before, c.folder), c.after) << c.folder.toStdString();
}

TEST(RecentFolderList, OnlyFoldersThatReadBackWholeAreKept) {
    // Blanks inside a path are fine, but a blank or tab at either end is not. A matching pair of
    // quotes round the whole is refused, while a quote at one end only is kept. 253 characters are
    // the longest that pass.
    const std::pair<QString, bool> cases[] = {
        {"/home/me/levels", true},   {"C:\\WADS", true},
        {"/a b/c d", true},          {"", false},
        {" /lead", false},           {"/trail ", false},
        {"/tab\t", false},           {"\"/quoted\"", false},
        {"'/quoted'", false},        {"\"/half", true},
        {"/line\nbreak", false},     {QString(253, u'x'), true},
        {QString(254, u'x'), false},
    };
    for (const auto& [folder, ok] : cases)
        EXPECT_EQ(storableFolder(folder), ok) << folder.toStdString();
}

class RecentFoldersTest : public LaunchFormTest {
  protected:
    // The item's name has something in front of the folder, so only its end is compared. The blank
    // keeps a longer path with the same tail from matching. With no such item the result is null,
    // which one test relies on.
    QAccessibleInterface* recentItem(QMenu* top, const QString& folder) {
        return accessible::find(accessible::of(top), [&](QAccessibleInterface* a) {
            return a->role() == QAccessible::MenuItem &&
                   a->text(QAccessible::Name).endsWith(" " + folder);
        });
    }
};

// Three runs, from the first folder, the second and the first again, must leave two entries and
// not three.
TEST_F(RecentFoldersTest, ARunWithLevelsPutsTheirFolderFirstInTheGamesSection) {
    frmd2fe& f = chooseGame("doom2", {"e1.wad"}, "first");
    const QString first = levels;
    const QString second = makeDir("second place");
    makeFile("second place/e2.wad");
    // Read after the game is chosen, so that whatever choosing wrote is already part of the text
    // to compare with.
    const QByteArray older = readFile(iniPath());

    f.btnrun->click();  // nothing selected: no folder to remember
    EXPECT_EQ(readFile(iniPath()), older);

    selectLevels({"e1.wad"});
    f.btnrun->click();
    f.Dir1->setPath(second);
    f.File1->select(0, true);
    f.btnrun->click();
    // Going back to the first folder changes the list, so the level has to be chosen again before
    // the third run.
    f.Dir1->setPath(first);
    selectLevels({"e1.wad"});
    f.btnrun->click();

    EXPECT_EQ(recentFolders(f.state, "doom2"), QStringList({first, second}));
    // The keys go into the game's section; every byte that was there stays.
    const QByteArray now = readFile(iniPath());
    EXPECT_TRUE(now.startsWith(older)) << now.toStdString();
    // The new keys can be looked for at the very end because the game's section is the last one in
    // this file.
    EXPECT_TRUE(
        now.endsWith("recent1=" + first.toUtf8() + "\r\nrecent2=" + second.toUtf8() + "\r\n"))
        << now.toStdString();
    EXPECT_TRUE(recentFolders(f.state, "doom").isEmpty());
}

TEST_F(RecentFoldersTest, AStartThatFailsRemembersNothing) {
    frmd2fe& f = chooseGame("duke3d", {"a.map"});
    selectLevels({"a.map"});
    const QByteArray older = readFile(iniPath());
    host.failStart = "No such file";
    f.btnrunbuild->click();
    EXPECT_EQ(readFile(iniPath()), older);
    // With the text empty the host lets starts succeed again. The same run then does store the
    // folder, which shows that only the failure kept it out before.
    host.failStart.clear();
    selectLevels({"a.map"});
    f.btnrunbuild->click();
    EXPECT_EQ(recentFolders(f.state, "duke3d"), QStringList{levels});
}

TEST_F(RecentFoldersTest, AFolderChosenFromTheFileOrOptionsPopupIsShown) {
    const QString a = makeDir("levels a");
    const QString b = makeDir("levels b");
    makeFile("levels b/b1.wad");
    frmd2fe& f = chooseGame("doom2");
    // The keys are written straight to the file after the game was chosen, so the form does not
    // know them yet.
    ASSERT_TRUE(WriteSetting(iniPath(), "doom2", "recent1", a));
    ASSERT_TRUE(WriteSetting(iniPath(), "doom2", "recent2", b));
    // The list is read again whenever a game is chosen or the menu opens.
    host.answers = {Answer::No};
    // Going to another game and back chooses doom2 anew, and that reads the two keys just written.
    f.optdoom->click();
    f.optdoom2->click();

    QAccessibleInterface* item = recentItem(f.mnufile, b);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(accessible::press(item));
    EXPECT_EQ(f.Dir1->path(), b);
    // Only b1.wad lies in that folder, so a count of one shows that the level list followed the
    // path.
    EXPECT_EQ(f.File1->count(), 1);

    item = recentItem(f.mnuoptions, a);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(accessible::press(item));
    EXPECT_EQ(f.Dir1->path(), a);

    // A game without folders has none to offer.
    host.answers = {Answer::No};
    f.opthexen->click();
    EXPECT_EQ(recentItem(f.mnufile, a), nullptr);
    // The submenu itself stays in place and is only switched off when the game has no folders.
    auto* recent = f.findChild<QMenu*>("mnurecent");
    ASSERT_NE(recent, nullptr);
    EXPECT_FALSE(recent->isEnabled());
}

TEST_F(RecentFoldersTest, AFolderThatIsGoneIsToldByName) {
    // Only the name is built, the folder is never made.
    const QString gone = workDir.filePath("gone away");
    frmd2fe& f = chooseGame("doom2");
    ASSERT_TRUE(WriteSetting(iniPath(), "doom2", "recent1", gone));
    // Stands in for the user opening the menu, which reads the list again without a change of
    // game.
    emit f.findChild<QMenu*>("mnurecent")->aboutToShow();
    const QString before = f.Dir1->path();
    ASSERT_TRUE(accessible::press(recentItem(f.mnufile, gone)));
    // The folder shown before must stay: a dead entry only brings the message and does not move
    // the level list to a missing path.
    EXPECT_EQ(f.Dir1->path(), before);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(gone));
}

}  // namespace

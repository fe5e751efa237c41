// Files and folders dropped on the window or typed into "Go to Folder...", and type-ahead in
// the level browser's lists.
#include "launch/level_drop.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "app/frmreadtxt.h"
#include "launch/launch_fixture.h"
#include "platform/drive_list.h"
#include "support/accessible_tree.h"

namespace {

class LevelDropTest : public LaunchFormTest {
  protected:
    // A drag that enters the control and is dropped on it, as the window system sends them.
    // Returns whether the drop was taken.
    static bool drop(QWidget* on, const QList<QUrl>& urls) {
        // The events hold only a pointer to this data. sendEvent returns after the event is
        // handled, so a local object lives long enough.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = on->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &enter);
        // A control that refuses the drag as it enters gets no drop, so the drop event is not sent
        // either.
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &dropped);
        return dropped.isAccepted();
    }

    static bool dropFiles(QWidget* on, const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
        return drop(on, urls);
    }

    // Goes through the rows from the top, so the names come in list order, whatever order they
    // were selected in.
    QStringList selectedNames() const {
        QStringList names;
        for (int i = 0; i < form->File1->count(); ++i)
            if (form->File1->selected(i)) names << form->File1->text(i);
        return names;
    }
};

TEST_F(LevelDropTest, LevelFilesOfTheGamesKindAreShownInTheirFolderAndSelected) {
    frmd2fe& f = chooseGame("doom2", {"old.wad"});
    // Selected beforehand to show that the drop replaces both the folder and the selection.
    selectLevels({"old.wad"});
    const QString a = makeFile("dropped here/a.wad");
    const QString b = makeFile("dropped here/B.WAD");
    // Lies beside the dropped levels without being dropped itself, so it must be listed but not
    // selected.
    makeFile("dropped here/c.wad");
    const QString map = makeFile("dropped here/d.map");
    const QString doc = makeFile("elsewhere/notes.doc");
    // Of the right kind, but in another folder than a.wad. The list shows one folder at a time, so
    // this file is refused and named along with d.map and notes.doc.
    const QString far = makeFile("elsewhere/far.wad");

    ASSERT_TRUE(dropFiles(f.File1->viewport(), {a, b, map, doc, far}));

    EXPECT_EQ(f.Dir1->path(), workDir.filePath("dropped here"));
    EXPECT_EQ(f.File1->path(), workDir.filePath("dropped here"));
    EXPECT_EQ(selectedNames(), QStringList({"a.wad", "B.WAD"}));
    // One message covers the three refused files, instead of one message for each.
    ASSERT_EQ(host.messages.size(), 1u);
    const QString told = host.messages[0].text;
    for (const QString& refused : {map, doc, far})
        EXPECT_TRUE(told.contains(refused)) << told.toStdString();
    EXPECT_FALSE(told.contains(a));
    // The command line shown takes the dropped levels at once.
    EXPECT_TRUE(f.txtcmdline->text().contains(workDir.filePath("dropped here/a.wad")));
}

TEST_F(LevelDropTest, TheKindFollowsTheEngineAndWithoutAGameEveryListedKindCounts) {
    const QString wad = makeFile("mix/x.wad");
    const QString map = makeFile("mix/y.map");
    const QString game = makeFile("mix/z.game");
    {
        // A Build game's levels are .map files, so of the two dropped files the WAD is the one
        // refused.
        frmd2fe& f = chooseGame("duke3d");
        ASSERT_TRUE(dropFiles(f.File1->viewport(), {wad, map}));
        EXPECT_EQ(selectedNames(), QStringList{"y.map"});
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_TRUE(host.messages[0].text.contains(wad));
    }
    // The window with Duke chosen goes before a new one is loaded without a game. The messages are
    // cleared so that the last check sees the second drop alone.
    form.reset();
    host.messages.clear();
    frmd2fe& f = load();
    ASSERT_TRUE(dropFiles(f.surface, {wad, map, game}));
    EXPECT_EQ(selectedNames(), QStringList({"x.wad", "y.map", "z.game"}));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LevelDropTest, AFolderIsShownAndATextFileOpensInTheViewer) {
    frmd2fe& f = chooseGame("heretic");
    const QString stick = makeDir("stick");
    f.Drive1->setDrives({"/", stick});  // as if the work folder were a mounted volume
    const QString folder = makeDir("stick/more levels/episode 2");
    ASSERT_TRUE(dropFiles(f.Dir1->viewport(), {folder}));
    EXPECT_EQ(f.Dir1->path(), folder);
    EXPECT_EQ(f.File2->path(), folder);
    // Both "/" and stick hold the folder; the drive nearer to it must be chosen.
    EXPECT_EQ(f.Drive1->drive(), stick);

    const QString text = makeFile("docs/read me.txt", "Have fun\r\n");
    ASSERT_TRUE(dropFiles(f.surface, {text}));
    ASSERT_NE(f.viewerIfOpen(), nullptr);
    EXPECT_EQ(f.viewerIfOpen()->windowTitle(), "Reading " + text);
    EXPECT_EQ(f.Dir1->path(), folder);  // the browser stays where it was
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LevelDropTest, DragsOfAnythingButLocalFilesAreNotTaken) {
    frmd2fe& f = chooseGame("doom2");
    const QString before = f.Dir1->path();
    // The address ends in .wad but is not a local file, so the ending alone must not be enough.
    // The next line does the same with no address at all.
    EXPECT_FALSE(drop(f.File1->viewport(), {QUrl("https://example.org/level.wad")}));
    EXPECT_FALSE(drop(f.File1->viewport(), {}));
    EXPECT_EQ(f.Dir1->path(), before);
    EXPECT_TRUE(host.messages.empty());
    // A file gone by the time it lands is named.
    ASSERT_TRUE(dropFiles(f.File1->viewport(), {workDir.filePath("gone.wad")}));
    // The drop is taken because the path is a local one; that nothing is there comes out
    // afterwards, as a message.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(workDir.filePath("gone.wad")));
}

TEST_F(LevelDropTest, GoToFolderTakesATypedPath) {
    frmd2fe& f = chooseGame("doom2", {"e1.wad"});
    const QString sub = makeDir("WADS/sub folder");
    // The entry is looked up and pressed through the accessibility tree, the way a screen reader
    // would do it, so its name is tested along with its action.
    QAccessibleInterface* go = accessible::find(accessible::of(f.menuBar()), [](auto* a) {
        return a->text(QAccessible::Name) == "Go to Folder...";
    });
    ASSERT_NE(go, nullptr);

    host.inputs = {"  \"sub folder\"  "};  // relative to the folder shown, quotes dropped
    ASSERT_TRUE(accessible::press(go));
    EXPECT_EQ(f.Dir1->path(), sub);

    // Written while the sub-folder is shown, so going there has to change the folder, read it and
    // then select the file.
    const QString level = makeFile("WADS/e9.wad");
    host.inputs = {level};  // a level file: its folder, and it is selected
    ASSERT_TRUE(accessible::press(go));
    EXPECT_EQ(f.Dir1->path(), levels);
    EXPECT_EQ(selectedNames(), QStringList{"e9.wad"});

    host.inputs = {workDir.filePath("no such place")};
    ASSERT_TRUE(accessible::press(go));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(workDir.filePath("no such place")));
    EXPECT_EQ(f.Dir1->path(), levels);

    host.inputs = {""};  // cancelled
    ASSERT_TRUE(accessible::press(go));
    // Still the one message about the missing place: an empty answer tells nothing.
    EXPECT_EQ(host.messages.size(), 1u);
    // The object behind the accessible entry is the QAction itself, so this shows that the menu
    // bar's entry is also in the options menu.
    EXPECT_EQ(f.mnuoptions->actions().contains(static_cast<QAction*>(go->object())), true);
    EXPECT_EQ(static_cast<QAction*>(go->object())->shortcut(), QKeySequence("Ctrl+L"));
}

TEST_F(LevelDropTest, TypingANameMovesToItInTheFolderAndFileLists) {
    // After "b" the search would stop at beta.wad; only both letters taken together lead to
    // bravo.wad.
    frmd2fe& f = chooseGame("doom2", {"alpha.wad", "beta.wad", "bravo.wad", "charlie.wad"});
    makeDir("WADS/maps");
    makeDir("WADS/music");
    f.show();
    auto type = [](QWidget* w, const QString& text) {
        for (QChar c : text) {
            // The key code is 0 and the letter is in the event's text alone. The letters follow
            // each other without a pause, so the search joins them into one word.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    };
    f.File1->setFocus();
    type(f.File1, "br");
    EXPECT_EQ(f.File1->text(f.File1->currentRow()), "bravo.wad");
    EXPECT_TRUE(selectedNames().isEmpty());  // moving is not choosing

    f.Dir1->setPath(levels);  // lists the sub-folders made since
    f.Dir1->setFocus();
    // maps comes before music, so "m" alone would not reach it.
    type(f.Dir1, "mu");
    EXPECT_EQ(f.Dir1->folderAt(f.Dir1->currentRow()), levels + "/music");
}

}  // namespace

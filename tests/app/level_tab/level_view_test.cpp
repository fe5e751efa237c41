#include "app/level_tab/level_view.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWidget>

#include "app/frmreadtxt.h"
#include "app/level_tab/dropped_paths.h"
#include "app/level_tab/level_browser.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "shared/launcher_state.h"
#include "support/fake_host.h"
#include "support/qstring_print.h"
#include "support/recording_window_links.h"

namespace {

// The level tab built alone, on a bare page: its controls carry their classic names and
// patterns, and the level choice is the selected rows of the level list in list order, with
// the folder list's folder; the counting read leaves the list's length in the state.
TEST(LevelView, BuiltAloneItsChoiceIsTheSelectedRowsInListOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"a.wad", "b.zip", "c.wad", "notes.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QWidget page;
    LevelView view;
    buildLevelView(view, &page);
    ASSERT_TRUE(view.Drive1 && view.Dir1 && view.File1 && view.File2 && view.txtextrawads);
    EXPECT_EQ(view.File1->objectName(), "File1");
    EXPECT_EQ(view.File2->objectName(), "File2");
    EXPECT_EQ(view.txtextrawads->accessibleName(), "More External Levels:");

    ASSERT_TRUE(view.Dir1->setPath(dir.path()));
    ASSERT_TRUE(view.File1->setPath(dir.path()));
    ASSERT_TRUE(view.File2->setPath(dir.path()));
    ASSERT_EQ(view.File1->count(), 3) << "the level list shows levels and packs, not text";
    EXPECT_EQ(view.File2->count(), 1);
    EXPECT_TRUE(levelChoice(view).names.isEmpty());

    // Picked last row first: the choice is still in list order.
    QItemSelectionModel* picks = view.File1->selectionModel();
    picks->select(view.File1->model()->index(2, 0), QItemSelectionModel::Select);
    picks->select(view.File1->model()->index(0, 0), QItemSelectionModel::Select);
    LauncherState state;
    const LevelSelection levels = selectedLevels(view, state);
    EXPECT_EQ(levels.folder, view.Dir1->path());
    EXPECT_EQ(levels.names, (QStringList{"a.wad", "c.wad"}));
    EXPECT_EQ(state.counter, 3);
}

// A level tab built alone on a folder of two levels and a text file.
struct LevelTabAlone {
    QTemporaryDir dir;
    QWidget page;
    LevelView view;
    FakeHost host;
    LauncherState state;
    QStringList timeline;
    RecordingWindowLinks links{timeline};

    LevelTabAlone() {
        for (const char* name : {"a.wad", "b.wad", "notes.txt"}) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::WriteOnly)) f.write(name);
        }
        buildLevelView(view, &page);
        view.Dir1->setPath(dir.path());
        view.File1->setPath(dir.path());
    }
};

// A double click in the level list built alone: with a game set up and a level selected it
// asks the window for the game's run (its engine's kind), else it tells why nothing starts.
TEST(LevelView, ADoubleClickAsksForTheChosenGamesRunOrTellsWhyNot) {
    const QString why = "You have not chosen a game, or you have not highlighted a level to play.";
    struct Case {
        const char* name;
        bool selected;
        const char* gameexe;
        const char* gametype;
        QStringList links;
        QStringList messages;
    };
    const Case cases[] = {
        {"Doom engine", true, "/games/doom2/doom2", "", {"Links run DoomEngine"}, {}},
        {"Build engine", true, "/games/duke/eduke32", "duke", {"Links run BuildEngine"}, {}},
        {"nothing selected", false, "/games/doom2/doom2", "", {}, {why}},
        {"no game set up", true, "nogame", "", {}, {why}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelTabAlone tab;
        ASSERT_EQ(tab.view.File1->count(), 2);
        if (c.selected) tab.view.File1->select(1, true);
        tab.state.gameexe = c.gameexe;
        tab.state.gametype = c.gametype;
        File1_DblClick(tab.view, tab.links, tab.host, tab.state);
        EXPECT_EQ(tab.timeline, c.links);
        EXPECT_EQ(tab.host.messageTexts(), c.messages);
        EXPECT_EQ(tab.state.counter, 2);
    }
}

// Dropped on the level tab built alone: level files are selected in their folder, a text file
// opens in the window's viewer captioned with its path.
TEST(LevelView, DroppedLevelsAreSelectedAndATextFileOpensInTheViewer) {
    LevelTabAlone tab;
    tab.state.nameofgame = "doom2";
    openDroppedPaths(tab.view, tab.links, tab.host, tab.state, {tab.dir.filePath("b.wad")});
    EXPECT_EQ(levelChoice(tab.view).names, QStringList{"b.wad"});
    EXPECT_EQ(tab.links.viewerIfMade(), nullptr) << "no text file, no viewer";

    openDroppedPaths(tab.view, tab.links, tab.host, tab.state, {tab.dir.filePath("notes.txt")});
    frmreadtxt* viewer = tab.links.viewerIfMade();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->windowTitle().startsWith("Reading "))
        << viewer->windowTitle().toStdString();
    EXPECT_TRUE(viewer->windowTitle().endsWith("notes.txt")) << viewer->windowTitle().toStdString();
    EXPECT_EQ(viewer->txtfile->toPlainText(), "notes.txt");
    EXPECT_TRUE(tab.host.messages.empty());
}

}  // namespace

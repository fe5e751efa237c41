/*
 * Tests how the launcher's drive, folder and file lists move together, over real files and folders
 * made under the work folder. A test gets its window from load(), with no game chosen, or from
 * chooseGame(), which also fills the game's level folder; it then acts on a list or menu and reads
 * the lists back. What the program told or started is read from the records in host, so an empty
 * record shows that nothing was told. What is made on disk after the window is up needs a new
 * reading before the lists can show it, so the order of making and loading matters.
 */
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>

#include "launch/launch_fixture.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"

namespace {

class LevelBrowserTest : public LaunchFormTest {
  protected:
    // form is null when no window was loaded. The options menu is closed before the base class
    // takes the window down, so that a test which stopped early can't leave a popup open for the
    // next one.
    void TearDown() override {
        if (form) form->mnuoptions->close();
        LaunchFormTest::TearDown();
    }
};

// No game is chosen here, so the lists show the folder the program starts in. The upper-case
// ending of notes.TXT must still count as text, and sub must show up in neither file list.
TEST_F(LevelBrowserTest, StartsOnTheLaunchersCurrentFolder) {
    makeFile("a.wad");
    makeFile("notes.TXT");
    makeFile("b.map");
    makeDir("sub");
    frmd2fe& f = load();
    EXPECT_EQ(f.Dir1->path(), workDir.path());
    EXPECT_EQ(f.File1->path(), workDir.path());
    EXPECT_EQ(items(f.File1), QStringList({"a.wad", "b.map"}));
    EXPECT_EQ(items(f.File2), QStringList{"notes.TXT"});
    EXPECT_EQ(f.Drive1->drive(), f.Drive1->rootOf(workDir.path()));
}

TEST_F(LevelBrowserTest, TheShownFolderIsReadAgainWhenItChangesOnF5AndOnGoingToItAgain) {
    // The cases share one body and differ in what causes the new reading. With F5 and Ctrl+L the
    // lists must be right as soon as the call returns; with the change alone the test has to wait.
    struct Case {
        const char* how;
        std::function<void(frmd2fe&)> reread;  // none: the folder's change alone
    };
    const Case cases[] = {
        {"watched", nullptr},
        {"F5",
         [](frmd2fe& f) {
             auto* f5 = f.findChild<QAction*>("rereadFolders");
             // An ASSERT leaves the lambda and not the test, so with the action missing this case
             // still goes on to its checks and fails there too.
             ASSERT_NE(f5, nullptr);
             EXPECT_EQ(f5->shortcut(), QKeySequence(Qt::Key_F5));
             f5->trigger();
         }},
        {"Ctrl+L to the same folder",
         [this](frmd2fe& f) {
             // The answer is queued before the trigger, because the action asks for the path while
             // it runs.
             host.inputs.push_back(workDir.path());
             f.findChild<QAction*>("mnugotofolder")->trigger();
         }},
    };
    // Made in the shown folder while the window is up: a level, a text and a sub-folder.
    const auto addToFolder = [this] {
        makeFile("0.wad");  // before the chosen one: the choice goes by name, not by row
        makeFile("b.txt");
        makeDir("newsub");
    };
    // Returns a bool instead of checking by itself, so that the waiting loop can ask again and
    // again without recording failures.
    const auto listsShowTheAdded = [](frmd2fe& f) {
        return items(f.File1) == QStringList({"0.wad", "a.wad"}) &&
               items(f.File2) == QStringList({"a.txt", "b.txt"}) &&
               f.Dir1->findItems("newsub", Qt::MatchEndsWith).size() == 1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from an emptied folder; otherwise 0.wad, b.txt and newsub of the case
        // before would already be listed when the window loads.
        QDir(workDir.path()).removeRecursively();
        QDir().mkpath(workDir.path());
        makeFile("a.wad");
        makeFile("a.txt");
        frmd2fe& f = load();
        // a.wad is row 0 now and the only row. Once 0.wad sorts in before it, it is row 1, so a
        // selection kept by row number would end up on the wrong file.
        f.File1->select(0, true);
        ASSERT_EQ(items(f.File1), QStringList{"a.wad"});
        addToFolder();
        if (c.reread) {
            c.reread(f);  // at once, before the folder's own change is heard of
            EXPECT_TRUE(listsShowTheAdded(f)) << items(f.File1).join(' ').toStdString();
        } else {
            // News of the folder's change comes through the event loop, so events are processed
            // while waiting. The loop ends as soon as the lists are right, and after ten seconds
            // at the latest.
            QDeadlineTimer deadline(10000);
            while (!listsShowTheAdded(f) && !deadline.hasExpired())
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            EXPECT_TRUE(listsShowTheAdded(f)) << items(f.File1).join(' ').toStdString();
        }
        EXPECT_TRUE(f.File1->selected(1)) << "a.wad stays chosen";
        EXPECT_FALSE(f.File1->selected(0));
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(LevelBrowserTest, ChoosingAGameMovesTheListsToItsLevelFolder) {
    frmd2fe& f = chooseGame("doom", {"e1.wad", "info.txt"});
    EXPECT_EQ(f.Dir1->path(), levels);
    EXPECT_EQ(items(f.File1), QStringList{"e1.wad"});
    EXPECT_EQ(items(f.File2), QStringList{"info.txt"});
}

TEST_F(LevelBrowserTest, ADriveChangeMovesTheFolderToThatDrivesCurrentFolderAndTheFilesFollow) {
    const QString a = makeDir("a");
    const QString b = makeDir("b");
    makeFile("b/deep/two.wad");
    makeFile("b/deep/two.txt");
    frmd2fe& f = load();
    // Two plain folders play the drives, so the test needs no second volume.
    f.Drive1->setDrives({a, b});
    f.Dir1->setPath(b + "/deep");  // remembered as b's current folder
    f.Dir1->setPath(a);

    // Row 1 is b. The folder shown is a at this point, so b/deep can only come from what was
    // remembered for that drive.
    f.Drive1->setCurrentIndex(1);

    EXPECT_EQ(f.Dir1->path(), b + "/deep");
    EXPECT_EQ(f.File1->path(), b + "/deep");
    EXPECT_EQ(items(f.File1), QStringList{"two.wad"});
    EXPECT_EQ(items(f.File2), QStringList{"two.txt"});
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LevelBrowserTest, OpeningAFolderMovesTheFileListsAndAnUnreadableOneIsReported) {
    makeFile("levels/x.wad");
    const QString gone = makeDir("gone");
    frmd2fe& f = load();
    // The row is looked up by path, so the test does not depend on what else the list holds. A
    // result of -1 stops the test before anything is clicked.
    const int levelsRow = [&] {
        for (int i = 0; i < f.Dir1->count(); ++i)
            if (f.Dir1->folderAt(i).endsWith("/levels")) return i;
        return -1;
    }();
    ASSERT_GE(levelsRow, 0);

    clicks::doubleClick(f.Dir1, levelsRow);
    EXPECT_EQ(items(f.File1), QStringList{"x.wad"});
    EXPECT_EQ(f.File2->path(), workDir.filePath("levels"));

    // Back in the work folder, gone is listed again. It is removed only then, and no events are
    // processed before the open, so its row still stands for a folder that no longer exists.
    f.Dir1->setPath(workDir.path());
    ASSERT_TRUE(QDir(gone).removeRecursively());
    int goneRow = -1;
    for (int i = 0; i < f.Dir1->count(); ++i)
        if (f.Dir1->folderAt(i) == gone) goneRow = i;
    ASSERT_GE(goneRow, 0);
    f.Dir1->open(goneRow);

    // A failed open gives one message and leaves the folder shown as it was.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("The folder " + gone + " can not be read: "));
    EXPECT_EQ(f.Dir1->path(), workDir.path());
}

TEST_F(LevelBrowserTest, DoubleClickWithoutASelectionOrAGameOnlyTellsTheUser) {
    const QString text = "You have not chosen a game, or you have not highlighted a level to play.";
    {
        // A game, but the double click's own click took the only selection away.
        frmd2fe& f = chooseGame("doom2", {"a.wad"});
        f.File1->select(0, true);
        clicks::doubleClick(f.File1, 0);
        EXPECT_EQ(host.calls, QStringList{"MessageBox " + text});
        EXPECT_EQ(host.messages[0].title, "Tarvolin");
    }
    {
        // A level, but no game set up.
        host.calls.clear();
        makeFile("b.wad");
        frmd2fe& f = load();
        clicks::doubleClick(f.File1, rowOf(f.File1, "b.wad"));
        ASSERT_TRUE(f.File1->selected(rowOf(f.File1, "b.wad")));
        // Answers the question that clicking a game without a setup brings up. The calls are
        // cleared afterwards, so that only the double clicks are counted.
        host.answers.push_back(Answer::No);
        f.optheretic->click();  // not set up: "nogame"
        host.calls.clear();
        clicks::doubleClick(f.File1, rowOf(f.File1, "b.wad"));
        clicks::doubleClick(f.File1, rowOf(f.File1, "b.wad"));
        // The record is compared whole: two messages and no start. Without a game the text is the
        // same whether or not b.wad is selected at that moment.
        EXPECT_EQ(host.calls, QStringList({"MessageBox " + text, "MessageBox " + text}));
    }
}

TEST_F(LevelBrowserTest, DoubleClickRunsTheDoomEngineWithEverySelectedLevel) {
    frmd2fe& f = chooseGame("doom2", {"a.wad", "b.wad", "c.map"});
    selectLevels({"a.wad", "b.wad"});

    // The click toggles a.wad off; b.wad, selected before, is what runs.
    clicks::doubleClick(f.File1, rowOf(f.File1, "a.wad"));

    ASSERT_EQ(host.starts.size(), 1u);
    // The line is compared to the last space. The two spaces after "-warp 1" enclose the text of
    // the Level box, which is empty here.
    EXPECT_EQ(host.starts[0].commandLine,
              exe + " -file " + levels + "/b.wad   -skill 1 -warp 1  -turbo 100");
    EXPECT_EQ(host.starts[0].style, WindowStyle::NormalFocus);
}

TEST_F(LevelBrowserTest, DoubleClickOnAMapWithADoomGameRunsItWithAnEmptyWadList) {
    frmd2fe& f = chooseGame("doom2", {"c.map"});
    clicks::doubleClick(f.File1, 0);
    ASSERT_EQ(host.messages.size(), 1u);
    // c.map counts as a highlighted level, so the run goes ahead, but a .map file is not put
    // behind -file and the list stays empty.
    EXPECT_EQ(host.messages[0].text, "-file  ");
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine, exe + " -file   -skill 1 -warp 1  -turbo 100");
}

TEST_F(LevelBrowserTest, TheEngineFollowsTheGameTypeNotTheButtonShown) {
    frmd2fe& f = chooseGame("duke3d", {"c.map"});
    ASSERT_FALSE(f.btnrunbuild->isHidden());
    clicks::doubleClick(f.File1, 0);
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine, exe + "  -map " + levels + "/c.map  /v1 /l /s1");

    // The same window with the Doom engine's type: the Doom run starts, whatever is shown.
    f.state.gametype.clear();
    clicks::doubleClick(f.File1, 0);
    ASSERT_EQ(host.starts.size(), 2u);
    EXPECT_TRUE(host.starts[1].commandLine.startsWith(exe + " -file  "));
}

TEST_F(LevelBrowserTest, RightButtonInTheLevelListOffersTheOptionsMenuWhoseRefreshReadsAgain) {
    makeFile("a.wad");
    frmd2fe& f = load();  // no game chosen
    f.File1->select(0, true);

    clicks::click(f.File1, 0, Qt::RightButton);

    EXPECT_TRUE(f.mnuoptions->isVisible());
    // The right button must not toggle the row as a left click does, or asking for the menu would
    // lose the choice.
    EXPECT_TRUE(f.File1->selected(0));
    f.mnuoptions->close();

    makeFile("b.wad");
    f.mnurefresh->trigger();
    EXPECT_EQ(items(f.File1), QStringList({"a.wad", "b.wad"}));
}

TEST_F(LevelBrowserTest, RefreshOfAFolderRemovedMeanwhileKeepsTheListAndTellsTheUser) {
    frmd2fe& f = chooseGame("doom", {"a.wad"});
    // The folder goes while File1 still shows it. The refresh then has nothing to read and must
    // keep the old rows instead of emptying the list.
    ASSERT_TRUE(QDir(levels).removeRecursively());
    f.mnurefresh->trigger();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("The folder " + levels + " can not be read: "));
    EXPECT_EQ(items(f.File1), QStringList{"a.wad"});
}

TEST_F(LevelBrowserTest, RightButtonInTheFolderListOpensNothing) {
    // Made before the window loads, so that the folder list has a sub-folder as a row to click on.
    makeDir("WADS/sub");
    frmd2fe& f = chooseGame("doom2", {"a.wad"});
    const int row = f.Dir1->currentRow();

    clicks::click(f.Dir1, f.Dir1->count() - 1, Qt::RightButton);

    // Catches any popup at all, also one that the list might bring up by itself, which the two
    // menu checks below would miss.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(f.mnuoptions->isVisible());
    EXPECT_FALSE(f.mnufile->isVisible());
    EXPECT_EQ(f.Dir1->currentRow(), row);
    EXPECT_EQ(f.Dir1->path(), levels);
    EXPECT_TRUE(host.calls.isEmpty());
}

}  // namespace

/*
 * Checks the saving of a response file and the start of a game from one, through the buttons and
 * lists of the real form. Saving builds the same options as a Doom run, shows the WAD list and
 * writes the line into the game folder, but starts nothing and leaves the user's options alone. A
 * double click on a listed file takes the other way: the game gets only that file behind an @,
 * whatever is chosen on the form. Each test reads the outcome from the scripted host's calls, the
 * files on disk and the form's state.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "launch/launch_fixture.h"

namespace {

class ResponseFileTest : public LaunchFormTest {
  protected:
    // Fills in the choices that the tests later expect to find untouched. The state strings are
    // set after their boxes are ticked, so the values compared later hold whatever ticking stored.
    void workedChoices() {
        selectLevels({"mymap.wad"});
        form->txtskill->setText("4");
        form->txtwarp->setText("7");
        form->txtturbo->setText("100");
        tick(form->chkfast);
        form->state.fast = " -fast";
        tick(form->chkload);
        form->state.load = " -loadgame 2";
    }

    // Hidden files are counted too, so a leftover whose name starts with a dot would also show.
    // Folders are not counted.
    QStringList filesIn(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(ResponseFileTest, WritesOneLineOfTheChoicesAndChangesNoOption) {
    frmd2fe& f = chooseGame("doom2", {"mymap.wad"});
    workedChoices();

    f.btnsaveresponse->click();
    f.btnsaveresponse->click();  // the WAD list does not grow

    // The list ends in two blanks and " -skill" brings a third. Between -warp 7 and -turbo stand
    // two, because the level box is empty.
    const QByteArray line = "-file " + levels.toLocal8Bit() +
                            "/mymap.wad   -skill 4 -fast -warp 7  -turbo 100 -loadgame 2\r\n";
    EXPECT_EQ(readFile(gameDir + "/default.res"), line);
    EXPECT_EQ(filesIn(gameDir), QStringList{"default.res"});
    const QString wads = "-file " + levels + "/mymap.wad  ";
    // Two equal messages show that the second save built its list from nothing and did not add to
    // the first.
    EXPECT_EQ(host.calls, QStringList({"MessageBox " + wads, "MessageBox " + wads}));
    EXPECT_TRUE(host.starts.empty());
    // The state's list is emptied after the save, while the box on the form goes on showing it.
    EXPECT_TRUE(f.state.wad.isEmpty());
    EXPECT_EQ(f.txtfindwads->text(), wads);
    EXPECT_EQ(f.state.fast, " -fast");
    EXPECT_EQ(f.state.load, " -loadgame 2");
    EXPECT_TRUE(f.chkfast->isChecked());
    EXPECT_TRUE(f.chkload->isChecked());
    EXPECT_TRUE(f.File1->selected(rowOf(f.File1, "mymap.wad")));
    EXPECT_FALSE(f.windowState() & Qt::WindowMinimized);
    // The list of response files is read when a game is chosen, not after a save.
    EXPECT_EQ(f.fileresponse->count(), 0);
}

TEST_F(ResponseFileTest, ASavegameWithoutASlotGoesInWithoutAsking) {
    frmd2fe& f = chooseGame("doom");
    f.txtwarp->setText("1");
    f.txtlevel->setText("3");
    // No slot follows the switch. A run would ask for one here, but a save writes the switch as it
    // is.
    f.state.load = " -loadgame ";
    f.state.sound = " -opl3 -phase";

    f.btnsaveresponse->click();

    // -file stays even with no level chosen. The two blanks before -opl3 are the one that ends "
    // -loadgame " and the one that opens the sound options.
    EXPECT_EQ(readFile(gameDir + "/default.res"),
              "-file   -skill 1 -warp 1 3 -turbo 100 -loadgame  -opl3 -phase\r\n");
    EXPECT_TRUE(host.prompts.empty());
}

TEST_F(ResponseFileTest, TheButtonFollowsTheNameButTheFileIsWrittenAsTyped) {
    frmd2fe& f = chooseGame("doom2");
    EXPECT_EQ(f.btnsaveresponse->text(), "Save default.res");
    f.txtresname->setText("mygame");
    EXPECT_EQ(f.btnsaveresponse->text(), "Save mygame.res");

    f.btnsaveresponse->click();

    // The ending .res is added on the button only, and the typed name is used for the file
    // unchanged.
    EXPECT_EQ(filesIn(gameDir), QStringList{"mygame"});
    EXPECT_EQ(readFile(gameDir + "/mygame"), "-file   -skill 1 -warp 1  -turbo 100\r\n");
}

TEST_F(ResponseFileTest, WithoutAGameNothingIsWritten) {
    frmd2fe& f = load();
    makeFile("a.wad");
    f.File1->Refresh();
    f.File1->select(0, true);

    f.btnsaveresponse->click();

    EXPECT_EQ(host.calls, QStringList{"MessageBox You have not chosen a game."});
    EXPECT_EQ(host.messages[0].title, "Tarvolin");
    EXPECT_EQ(filesIn(workDir.path()), QStringList{"a.wad"});
    // The box still has its starting text, so the refusal came before any WAD list was built.
    EXPECT_EQ(f.txtfindwads->text(), "Text1");
}

TEST_F(ResponseFileTest, AFileThatCannotBeWrittenIsNamedAndNothingIsLeft) {
    frmd2fe& f = chooseGame("doom2", {"mymap.wad"});
    workedChoices();
    makeDir("games/doom2/taken.res");  // a folder in the way
    // Three ways to fail: a folder that does not exist, an empty name, which leaves just the game
    // folder's path, and a name already taken by a folder.
    for (const QString& name : {QString("missing/x.res"), QString(), QString("taken.res")}) {
        host.calls.clear();
        host.messages.clear();
        f.txtresname->setText(name);

        f.btnsaveresponse->click();

        // The WAD list is shown first and the failure second, which is why the error is looked for
        // at index 1.
        ASSERT_EQ(host.messages.size(), 2u) << name.toStdString();
        EXPECT_TRUE(host.messages[1].text.startsWith("The response file " + gameDir + "/" + name +
                                                     " can not be written: "))
            << host.messages[1].text.toStdString();
        EXPECT_EQ(host.messages[1].title, "Tarvolin");
        EXPECT_TRUE(filesIn(gameDir).isEmpty());
        // The list is emptied after a failed write too, or the next save would add to it.
        EXPECT_TRUE(f.state.wad.isEmpty());
        EXPECT_EQ(f.state.fast, " -fast");
    }
}

TEST_F(ResponseFileTest, DoubleClickStartsTheGameWithTheFileAndNothingElse) {
    // The files must be there before chooseGame, since choosing the game is what fills the list of
    // response files.
    makeFile("games/doom2/default.res", "-file x.wad\r\n");
    makeFile("games/doom2/other.res");
    makeFile("games/doom2/notes.txt");
    frmd2fe& f = chooseGame("doom2", {"mymap.wad"});
    EXPECT_EQ(items(f.fileresponse), QStringList({"default.res", "other.res"}));
    workedChoices();

    clicks::doubleClick(f.fileresponse, rowOf(f.fileresponse, "default.res"));

    const QString line = exe + " @" + gameDir + "/default.res";
    EXPECT_EQ(host.calls, QStringList({"ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                       "StartProgram " + line}));
    EXPECT_EQ(host.starts[0].style, WindowStyle::MaximizedFocus);
    EXPECT_FALSE(f.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(f.state.fast, " -fast");
    EXPECT_TRUE(f.chkfast->isChecked());
    EXPECT_TRUE(f.File1->selected(rowOf(f.File1, "mymap.wad")));
}

TEST_F(ResponseFileTest, DoubleClickWithoutAGameOnlyTellsTheUser) {
    makeFile("default.res");
    frmd2fe& f = load();
    // No game has set the path of this list, so it is pointed at the file by hand to give a row to
    // click.
    f.fileresponse->setPath(workDir.path());
    clicks::doubleClick(f.fileresponse, 0);
    EXPECT_EQ(host.calls, QStringList{"MessageBox You have not chosen a game."});
    EXPECT_EQ(host.messages[0].title, "Tarvolin");
}

TEST_F(ResponseFileTest, AGameFolderWithABlankIsQuotedBehindTheAt) {
    frmd2fe& f = chooseGame("duke3d");
    const QString spaced = makeDir("my games/duke");
    makeFile("my games/duke/a b.res");
    // The game folder is moved after the game was chosen, so the program keeps its old path
    // without blanks and only the file needs quotes. They open behind the @, not before it.
    f.state.gamedir = spaced;
    f.fileresponse->setPath(spaced);

    clicks::doubleClick(f.fileresponse, 0);

    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine, exe + " @\"" + spaced + "/a b.res\"");
}

}  // namespace

/*
 * Checks how the folder and program picked in the set-up lists become the settings nameofexe,
 * dirofexe, driveofexe and diroflevels of the chosen game. The first test calls gameLocation
 * directly with both kinds of separator; the others drive a loaded form through a fixture whose
 * host takes queued answers and records the messages shown. The usual path is to make files, load
 * the form, choose a game, pick a program and press a button, then compare the settings file and
 * the messages. Files and ini text are put in place before load() where the form has to start with
 * them.
 */
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

#include "app/setup_tab/game_location_setup.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "settings/settings_file.h"
#include "support/form_fixture.h"

namespace {

// One folder, file name and separator to join, followed by the four values expected from them.
struct LocationCase {
    const char* folder;
    const char* fileName;
    char separator;
    const char* nameofexe;
    const char* dirofexe;
    const char* driveofexe;
    const char* diroflevels;
};

TEST(GameLocation, JoinsFolderAndProgramWithOneSeparator) {
    const LocationCase cases[] = {
        {"C:\\GAMES\\DOOM2", "DOOM2.EXE", '\\', "C:\\GAMES\\DOOM2\\DOOM2.EXE", "C:\\GAMES\\DOOM2",
         "C:\\", "C:\\GAMES\\DOOM2\\"},
        // At a root the folder already ends in the separator, and a second one follows.
        {"C:\\", "DOOM2.EXE", '\\', "C:\\\\DOOM2.EXE", "C:\\", "C:\\", "C:\\\\"},
        {"D:\\DUKE3D", "", '\\', "D:\\DUKE3D\\", "D:\\DUKE3D", "D:\\", "D:\\DUKE3D\\"},
        // With one file tree the drive is its root, not the start of a folder name.
        {"/home/ann/doom2", "doom2", '/', "/home/ann/doom2/doom2", "/home/ann/doom2", "/",
         "/home/ann/doom2/"},
        {"/usr/games", "doom", '/', "/usr/games/doom", "/usr/games", "/", "/usr/games/"},
        {"/", "doom", '/', "//doom", "/", "/", "//"},
    };
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.folder);
        const GameLocation v = gameLocation(c.folder, c.fileName, QChar(c.separator));
        EXPECT_EQ(v.nameofexe, c.nameofexe);
        EXPECT_EQ(v.dirofexe, c.dirofexe);
        EXPECT_EQ(v.driveofexe, c.driveofexe);
        EXPECT_EQ(v.diroflevels, c.diroflevels);
    }
}

// The two restart messages differ in wording, so comparing the whole text also shows which of the
// two saves answered.
const QString kRestartGame = "You must now restart Tarvolin for settings to take effect.";
const QString kRestartLevels = "You must restart Tarvolin for the settings to take effect.";

class SetupTabTest : public FormTest {
  protected:
    // Chooses a game that is not set up yet and takes the offer to set it up.
    void chooseNewGame(QRadioButton* option) {
        // Queued before the click, because the question is asked and answered while click() runs;
        // the tab is checked straight after it.
        host.answers.push_back(Answer::Yes);
        option->click();
        // A failed ASSERT in a helper returns only from the helper, so the calling test still goes
        // on.
        ASSERT_EQ(form->SSTab1->currentIndex(), 2);
    }

    // Shows the folder in the set-up lists and picks the program in them.
    void pickProgram(const QString& folder, const QString& program) {
        // The folder comes first because the program list follows it; a row looked up earlier
        // would belong to another folder's list.
        ASSERT_TRUE(form->Dir2->setPath(folder));
        const int row = form->File3->indexOf(program);
        ASSERT_GE(row, 0) << program.toStdString();
        form->File3->setCurrentRow(row);
    }

    // The default "missing" tells a key that is not in the file from one stored with an empty
    // value.
    QString setting(const QString& section, const QString& key) {
        return ReadSetting(form->state.inifile, form->state.inibuf, section, key, "missing");
    }

    QStringList listed(const FileList* list) const {
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names << list->text(i);
        return names;
    }
};

TEST_F(SetupTabTest, ListsStartAtTheLaunchersFolderAndShowItsPrograms) {
    makeFile("DOOM2.EXE");
    makeFile("setup.exe");
    makeFile("readme.txt");
    const QString native = makeFile("doom2-native");
    // The execute bit is added to the permissions the file has. The name has no .exe ending, so
    // this bit is what sets it apart from a plain file such as readme.txt, which is not listed.
    QFile::setPermissions(native, QFile::permissions(native) | QFile::ExeOwner);
    load();
    EXPECT_EQ(form->Dir2->path(), workDir.path());
    EXPECT_EQ(form->File3->path(), workDir.path());
    // The expected order fits a comparison that ignores case: doom2-native and DOOM2.EXE are alike
    // up to the sixth character, where the hyphen sorts before the dot. By plain character codes
    // the capitals would come first.
    EXPECT_EQ(listed(form->File3), QStringList({"doom2-native", "DOOM2.EXE", "setup.exe"}));
    EXPECT_EQ(form->Drive2->drive(), "/");
}

TEST_F(SetupTabTest, SavesTheChosenGamesProgramAndLevelFolder) {
    const QString game = makeDir("games/doom2");
    makeFile("games/doom2/DOOM2.EXE");
    makeFile("games/doom2/SETUP.EXE");
    load();
    chooseNewGame(form->optdoom2);
    pickProgram(game, "DOOM2.EXE");

    form->btnsave->click();
    // Comparing the whole file fixes the key order and the CRLF line ends, and shows that this
    // button leaves diroflevels alone; the next button stores that.
    EXPECT_EQ(readFile(iniPath()), ("[doom2]\r\nnameofexe=" + game +
                                    "/DOOM2.EXE\r\ndirofexe=" + game + "\r\ndriveofexe=/\r\n")
                                       .toUtf8());
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, kRestartGame);
    EXPECT_EQ(host.messages.back().title, kAppTitle);

    form->btnmapdir->click();
    EXPECT_EQ(setting("doom2", "diroflevels"), game + "/");
    EXPECT_EQ(host.messages.back().text, kRestartLevels);
    EXPECT_EQ(host.messages.back().title, kAppTitle);

    // Saving again replaces; the launcher's idea of the game stays until it is chosen again.
    makeFile("games/doom2/DOOM2NEW.EXE");
    // DOOM2NEW.EXE was made after the list was filled, so the list is read again before its row is
    // looked up.
    form->File3->Refresh();
    pickProgram(game, "DOOM2NEW.EXE");
    form->btnsave->click();
    EXPECT_EQ(setting("doom2", "nameofexe"), game + "/DOOM2NEW.EXE");
    // The save changes the file and not the state in memory, which still holds the values of a
    // game that is not set up.
    EXPECT_EQ(form->state.gameexe, "nogame");
    EXPECT_EQ(form->state.gamedir, "");
    EXPECT_EQ(form->state.gamedrive, "");
}

TEST_F(SetupTabTest, SavingForAnotherGameLeavesTheFirstGamesSectionAlone) {
    const QString doom = makeDir("doom");
    makeFile("doom/DOOM.EXE");
    writeIni("[doom2]\r\nnameofexe=C:\\DOOM2\\DOOM2.EXE\r\ndiroflevels=C:\\MAPS\\\r\n");
    load();
    chooseNewGame(form->optdoom);
    pickProgram(doom, "DOOM.EXE");
    form->btnsave->click();
    form->btnmapdir->click();
    // The name doom is also the start of doom2, so this shows that sections are matched by their
    // whole name: the new section goes behind the old one, and the second save adds its key to it.
    EXPECT_EQ(readFile(iniPath()),
              ("[doom2]\r\nnameofexe=C:\\DOOM2\\DOOM2.EXE\r\ndiroflevels=C:\\MAPS\\\r\n"
               "[doom]\r\nnameofexe=" +
               doom + "/DOOM.EXE\r\ndirofexe=" + doom + "\r\ndriveofexe=/" +
               "\r\ndiroflevels=" + doom + "/\r\n")
                  .toUtf8());
}

TEST_F(SetupTabTest, WithoutAChosenGameNothingIsWritten) {
    makeFile("DOOM2.EXE");
    load();
    pickProgram(workDir.path(), "DOOM2.EXE");
    // The level browser gets a folder too, so the menu entry is refused for the missing game and
    // not for a missing folder.
    ASSERT_TRUE(form->Dir1->setPath(workDir.path()));
    form->btnsave->click();
    form->btnmapdir->click();
    form->mnuleveldir->trigger();
    // Three equal texts, one for each of the three actions above.
    EXPECT_EQ(host.messageTexts(), QStringList(3, "You did not select a game."));
    for (const auto& m : host.messages) EXPECT_EQ(m.title, kAppTitle);
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(SetupTabTest, SaveCurrentGameAsksForAProgramFirst) {
    makeFile("DOOM2.EXE");
    load();
    chooseNewGame(form->optdoom2);
    // The list must hold something, so that the refusal below comes from nothing being selected
    // and not from an empty list.
    ASSERT_GT(form->File3->count(), 0);
    form->btnsave->click();
    EXPECT_EQ(host.messages.back().text, "Please select the game's program in the list first.");
    EXPECT_FALSE(host.messageTexts().contains(kRestartGame));
    EXPECT_FALSE(QFile::exists(iniPath()));
}

// The menu entry takes its folder from Dir1, the level browser, and not from the set-up list Dir2.
// It writes that one key only, so nameofexe stays missing.
TEST_F(SetupTabTest, MakeDefaultLevelDirectoryStoresTheLevelBrowsersFolder) {
    const QString levels = makeDir("levels/megawads");
    load();
    chooseNewGame(form->optheretic);
    ASSERT_TRUE(form->Dir1->setPath(levels));
    form->mnuleveldir->trigger();
    EXPECT_EQ(setting("heretic", "diroflevels"), levels + "/");
    EXPECT_EQ(setting("heretic", "nameofexe"), "missing");
    EXPECT_EQ(host.messages.back().text, kRestartLevels);
}

// Each way of making the settings file unwritable: a read-only file, a folder in its place,
// a program folder that has gone.
struct WriteFailure {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Runs after the form is loaded and the program picked, and gets the path of the settings file
    // to spoil.
    std::function<void(FormTest&, const QString& ini)> breakIt;
};

class SetupWriteFailureTest : public SetupTabTest,
                              public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(SetupWriteFailureTest, NamesTheSettingsFileAndDoesNotAskForARestart) {
    const QString game = makeDir("hexen");
    makeFile("hexen/HEXEN.EXE");
    writeIni("[StartUp]\r\n");
    load();
    chooseNewGame(form->opthexen);
    pickProgram(game, "HEXEN.EXE");
    GetParam().breakIt(*this, form->state.inifile);
    // Read after the damage, so the comparison at the end is with the spoiled state and not with
    // the file written above.
    const QByteArray before = readFile(form->state.inifile);

    for (QPushButton* button : {form->btnsave.get(), form->btnmapdir.get()}) {
        // Saving the game stores three keys, yet a failure may add only one message, so the count
        // is taken anew for each button.
        const size_t shown = host.messages.size();
        button->click();
        ASSERT_EQ(host.messages.size(), shown + 1) << "one message for the whole save";
        const QString text = host.messages.back().text;
        EXPECT_TRUE(
            text.startsWith("The settings could not be saved in " + form->state.inifile + ": "))
            << text.toStdString();
        // Longer than the fixed beginning means that some reason follows it; its wording depends
        // on the failure and is left open.
        EXPECT_GT(text.size(),
                  ("The settings could not be saved in " + form->state.inifile + ": ").size())
            << "the reason is given";
    }
    EXPECT_FALSE(host.messageTexts().contains(kRestartGame));
    EXPECT_FALSE(host.messageTexts().contains(kRestartLevels));
    EXPECT_EQ(readFile(form->state.inifile), before);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SetupWriteFailureTest,
    ::testing::Values(WriteFailure{"ReadOnlyFile",
                                   [](FormTest&, const QString& ini) {
                                       // Refused by its permission bits even for root: the settings
                                       // writer keeps a file the user made read-only as it is.
                                       ASSERT_TRUE(QFile::setPermissions(
                                           ini, QFile::ReadOwner | QFile::ReadGroup));
                                   }},
                      WriteFailure{"FolderInItsPlace",
                                   [](FormTest&, const QString& ini) {
                                       // The file has to go first, since a folder can not be made
                                       // under a name that is taken.
                                       ASSERT_TRUE(QFile::remove(ini));
                                       ASSERT_TRUE(QDir().mkdir(ini));
                                   }},
                      WriteFailure{"ProgramFolderGone",
                                   [](FormTest&, const QString& ini) {
                                       ASSERT_TRUE(
                                           QDir(QFileInfo(ini).absolutePath()).removeRecursively());
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupTabTest, ADriveShowsItsCurrentFolderAndAFolderItsPrograms) {
    const QString volume = makeDir("volume");
    makeFile("volume/DUKE3D.EXE");
    const QString sub = makeDir("volume/games/sw");
    makeFile("volume/games/sw/SW.EXE");
    load();
    // A second drive, as a mounted volume would be listed.
    form->Drive2->addItem(volume);

    form->Drive2->setCurrentIndex(form->Drive2->findText(volume));
    EXPECT_EQ(form->Dir2->path(), volume);
    EXPECT_EQ(listed(form->File3), QStringList{"DUKE3D.EXE"});

    ASSERT_TRUE(form->Dir2->setPath(sub));
    EXPECT_EQ(form->File3->path(), sub);
    EXPECT_EQ(listed(form->File3), QStringList{"SW.EXE"});

    // Each drive comes back at the folder last shown on it.
    form->Drive2->setCurrentIndex(form->Drive2->findText("/"));
    // The root drive comes back at the work folder, where it was before the switch, and not at /
    // itself.
    EXPECT_EQ(form->Dir2->path(), workDir.path());
    form->Drive2->setCurrentIndex(form->Drive2->findText(volume));
    // Likewise the volume comes back at games/sw and not at its top folder, which it showed when
    // first chosen.
    EXPECT_EQ(form->Dir2->path(), sub);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SetupTabTest, ADriveThatCanNotBeReadLeavesTheListsWhereTheyWere) {
    makeFile("DOOM.EXE");
    // Only a path; the folder is not created, so it stands for a drive that can not be read.
    const QString noMedium = workDir.filePath("cdrom");
    load();
    form->Drive2->addItem(noMedium);
    form->Drive2->setCurrentIndex(form->Drive2->findText(noMedium));

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("The drive " + noMedium + " can not be read: "))
        << host.messages[0].text.toStdString();
    EXPECT_EQ(host.messages[0].title, "Tarvolin");
    // The drive box has to go back as well, or it would name a drive whose folders the lists do
    // not show.
    EXPECT_EQ(form->Drive2->drive(), "/");
    EXPECT_EQ(form->Dir2->path(), workDir.path());
    EXPECT_EQ(listed(form->File3), QStringList{"DOOM.EXE"});
}

TEST_F(SetupTabTest, AFolderThatCanNotBeOpenedIsReported) {
    const QString gone = makeDir("gone");
    load();
    // Found while the folder still exists. Exactly one match is required, so the entry opened
    // below is surely the folder that gets removed.
    const QList<QListWidgetItem*> items = form->Dir2->findItems("gone", Qt::MatchEndsWith);
    ASSERT_EQ(items.size(), 1);
    ASSERT_TRUE(QDir(gone).removeRecursively());
    // The signal is sent directly in place of a mouse double click; the entry is still in the list
    // although its folder is gone.
    emit form->Dir2->itemDoubleClicked(items.first());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("The folder " + gone + " can not be read: "));
    EXPECT_EQ(form->Dir2->path(), workDir.path());
}

}  // namespace

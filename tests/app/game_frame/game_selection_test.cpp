/*
 * Clicks the game options of the whole window and checks what follows from the settings file: the
 * state, the program box, the folder and drive lists and the run buttons. A click reads the game's
 * section at that moment, so each test writes the file before the click it is meant for. A game
 * without a stored program leads to a question instead, and the answer has to be queued in the
 * host before the click.
 */
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "games/game_table.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "support/form_fixture.h"

namespace {
// loadAllGames sets the drive and makes the folders, so it comes before any use of them;
// gameFolder and levelFolder only build the same paths again.
class GameSelectionTest : public FormTest {
  protected:
    // A second drive: the work folder stands in for a mounted volume, so that the drive list
    // has somewhere to move to.
    QString drive;

    // Every game set up in its own folder, with its own level folder, on the second drive.
    frmd2fe& loadAllGames() {
        drive = workDir.path();
        QByteArray ini;
        // Each game gets paths of its own, such as games/doom/doom.exe and levels/doom, so a value
        // taken from another game's section shows as a mismatch.
        for (const GameProfile& g : kGames) {
            const QByteArray dir = makeDir(QString("games/") + g.section).toUtf8();
            const QByteArray levels = makeDir(QString("levels/") + g.section).toUtf8();
            ini += QByteArray("[") + g.section + "]\r\nnameofexe=" + dir + "/" + g.section +
                   ".exe\r\ndirofexe=" + dir + "\r\ndriveofexe=" + drive.toUtf8() +
                   "\r\ndiroflevels=" + levels + "\r\n";
        }
        writeIni(ini);
        frmd2fe& f = load();
        f.Drive1->addItem(drive);
        // Starts on an entry other than the one just added, so that a move to the second drive can
        // be seen.
        f.Drive1->setCurrentIndex(0);
        return f;
    }

    QString gameFolder(const GameProfile& g) const {
        return workDir.filePath(QString("games/") + g.section);
    }
    QString levelFolder(const GameProfile& g) const {
        return workDir.filePath(QString("levels/") + g.section);
    }
};

// The shown button has to be one of the two; for any other pointer the answer would be btnrun.
QPushButton* otherRunButton(frmd2fe& f, QPushButton* shown) {
    return shown == f.btnrun ? f.btnrunbuild : f.btnrun;
}
}  // namespace

TEST_F(GameSelectionTest, EachGameLoadsItsProfileAndFitsTheWindow) {
    frmd2fe& f = loadAllGames();
    const QString firstDrive = f.Drive1->itemText(0);
    for (const GameProfile& g : kGames) {
        SCOPED_TRACE(g.section);
        // The drive list keeps its place between games. Without this reset, a game that leaves the
        // drive alone would still show the second drive after Doom2 had moved there, and fail
        // against firstDrive.
        f.Drive1->setCurrentIndex(0);
        f.gameOption(g)->click();
        EXPECT_TRUE(f.gameOption(g)->isChecked());
        EXPECT_EQ(f.gameButtons->checkedButton(), f.gameOption(g));
        EXPECT_EQ(f.state.nameofgame, g.section);
        EXPECT_EQ(f.state.gametype, g.kind);
        EXPECT_EQ(f.state.gameexe, gameFolder(g) + "/" + g.section + ".exe");
        EXPECT_EQ(f.state.gamedir, gameFolder(g));
        EXPECT_EQ(f.state.gamedrive, drive);
        EXPECT_EQ(f.txtexe->text(), f.state.gameexe);
        EXPECT_EQ(f.fileresponse->path(), gameFolder(g));
        EXPECT_EQ(f.Dir1->path(), levelFolder(g));
        // Only Doom2 and Hexen move the drive list to the game's drive.
        EXPECT_EQ(f.Drive1->drive(), g.setsDrive ? drive : firstDrive);
        QPushButton* shown = f.runButton(g);
        // isHidden tells whether the button itself was hidden, so the check does not depend on the
        // window being on screen.
        EXPECT_FALSE(shown->isHidden());
        EXPECT_EQ(shown->text(), g.runCaption);
        EXPECT_TRUE(otherRunButton(f, shown)->isHidden());
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(GameSelectionTest, TheRunButtonsFollowTheEngineFamily) {
    frmd2fe& f = loadAllGames();
    // Doom, Duke and Heretic in turn make the two buttons swap in both directions.
    f.optdoom->click();
    f.optduke->click();
    EXPECT_TRUE(f.btnrun->isHidden());
    EXPECT_FALSE(f.btnrunbuild->isHidden());
    EXPECT_EQ(f.btnrunbuild->text(), "Run Duke3d");
    f.optheretic->click();
    EXPECT_FALSE(f.btnrun->isHidden());
    EXPECT_EQ(f.btnrun->text(), "Run Heretic");
    EXPECT_TRUE(f.btnrunbuild->isHidden());
}

TEST_F(GameSelectionTest, EveryChoiceReadsTheProfileAfresh) {
    frmd2fe& f = loadAllGames();
    f.optdoom->click();
    f.optduke->click();
    // Replaces the whole file, so Doom's dirofexe is gone as well: the folder from the first click
    // has to become empty, not stay behind.
    writeIni("[doom]\r\nnameofexe=/other/doom.exe\r\n");
    f.optdoom->click();
    EXPECT_EQ(f.txtexe->text(), "/other/doom.exe");
    EXPECT_EQ(f.state.gamedir, "");
}

TEST_F(GameSelectionTest, AStoredProgramIsAnyTextButTheExactSentinel) {
    // The first differs from "nogame" only in case, the second is a key with no text; both pass as
    // stored programs, and no question is asked.
    for (const char* stored : {"NOGAME", ""}) {
        SCOPED_TRACE(stored);
        writeIni(QByteArray("[doom]\r\nnameofexe=") + stored + "\r\n");
        frmd2fe& f = load();
        f.optdoom->click();
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(f.state.gameexe, stored);
        EXPECT_EQ(f.txtexe->text(), stored);
        EXPECT_EQ(f.btnrun->text(), "Run Doom");
        // Ends this window before the next round writes its settings and loads another; f must not
        // be used after this.
        form.reset();
    }
}

TEST_F(GameSelectionTest, AGameNotSetUpOffersTheSetupTabAndYesOpensIt) {
    // There is no [blood] section here, which is what makes the click below ask.
    writeIni("[StartUp]\r\nDefaultGame=nogame\r\n");
    frmd2fe& f = load();
    host.answers = {Answer::Yes};
    f.optblood->click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "You don't have that game! Config now?");
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(host.messages[0].title, "Tarvolin");
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
    EXPECT_TRUE(f.optblood->isChecked());
    EXPECT_EQ(f.state.nameofgame, "blood");
    EXPECT_EQ(f.state.gameexe, "nogame");
    // The window still shows what it showed before.
    EXPECT_EQ(f.btnrunbuild->text(), "Run Duke3d");
    // Blood is of the same kind as Duke3D, yet btnrun stays in view: the run buttons are not
    // fitted to a game that has no program.
    EXPECT_FALSE(f.btnrun->isHidden());
    // The sentinel goes into the state but not into the program box.
    EXPECT_EQ(f.txtexe->text(), "");
}

TEST_F(GameSelectionTest, NoLeavesNoGameChosenAndTheWindowAsItWas) {
    frmd2fe& f = loadAllGames();
    f.optdoom->click();
    const QString exe = f.txtexe->text();
    const QString responses = f.fileresponse->path();
    const QString levels = f.Dir1->path();

    // Written only after Doom was chosen, so the window holds Doom's values while the next click
    // finds no program for Blood.
    writeIni("[doom]\r\nnameofexe=/games/doom/doom.exe\r\n");  // no Blood any more
    host.answers = {Answer::No};
    f.optblood->click();
    ASSERT_EQ(host.messages.size(), 1u);
    // An exclusive button group does not let its checked button be simply unchecked, so having
    // none checked takes a deliberate step. The choice does not fall back to Doom either.
    EXPECT_EQ(f.gameButtons->checkedButton(), nullptr);
    for (const GameProfile& g : kGames) EXPECT_FALSE(f.gameOption(g)->isChecked()) << g.section;
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    // The state goes on naming Blood although no option is checked; it is the window that keeps
    // Doom's values.
    EXPECT_EQ(f.state.nameofgame, "blood");
    EXPECT_EQ(f.state.gametype, "duke");
    EXPECT_EQ(f.btnrun->text(), "Run Doom");
    EXPECT_FALSE(f.btnrun->isHidden());
    EXPECT_TRUE(f.btnrunbuild->isHidden());
    EXPECT_EQ(f.txtexe->text(), exe);
    EXPECT_EQ(f.fileresponse->path(), responses);
    EXPECT_EQ(f.Dir1->path(), levels);

    // Un-selecting was no choice: the next click on Blood asks again.
    host.answers = {Answer::No};
    f.optblood->click();
    // The count includes the question from the first click.
    EXPECT_EQ(host.messages.size(), 2u);
}

namespace {
// An older copy stored the first three characters of the game's folder as its drive.
TEST_F(GameSelectionTest, AnOldDriveTextLikeSlashUsSelectsTheRoot) {
    const QString dir = makeDir("games/doom2");
    writeIni("[doom2]\r\nnameofexe=" + dir.toUtf8() + "/doom2.exe\r\ndirofexe=" + dir.toUtf8() +
             "\r\ndriveofexe=/us\r\n");
    frmd2fe& f = load();
    f.Drive1->addItem(workDir.path());
    // Starts on the added work folder, the last entry, so that ending on "/" is a real move. Doom2
    // is used because it is one of the games that set the drive.
    f.Drive1->setCurrentIndex(f.Drive1->count() - 1);
    ASSERT_EQ(f.Drive1->itemText(0), "/");
    f.optdoom2->click();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(f.state.gamedir, dir);
    EXPECT_EQ(f.Drive1->drive(), "/");
}
}  // namespace

/*
 * Clicks the window's two network buttons and compares command lines, host calls, commit.dat and
 * the options left afterwards. btnplay starts ipxsetup.exe or sersetup.exe with the profile as
 * switches; btnbuildmulti writes the profile to commit.dat and starts commit.exe. A test that
 * selects levels creates the files first, then calls chooseGame(), which loads the window, and
 * fills the profile after that. The first fixture's host records starts without running them; the
 * derived one runs a copied program and reads back the arguments and folder it logged.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "app/level_tab/level_browser.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "support/fakegame_log.h"
#include "support/form_fixture.h"
#include "support/process_guards.h"

namespace {

// One text per line, so a failing comparison shows readable calls.
std::string lines(const QStringList& list) { return list.join('\n').toStdString(); }

// The four names must match exactly: the tables below show "ipx", " IPX" and "Dialup" all ending
// in this message.
const QString kChoose = "Please choose a connection type (IPX, Already, Answer or Dial).";

class NetworkLaunchTest : public FormTest {
  protected:
    QString gameDir;
    QString levelDir;

    // Writes the game's section, chooses the game and shows the level folder with its files.
    void chooseGame(const QString& section, QRadioButton* GameFrameView::*option,
                    const QString& gameFolder, const QString& levels) {
        gameDir = makeDir(gameFolder);
        levelDir = makeDir(levels);
        writeIni("[" + section.toUtf8() + "]\r\nnameofexe=" + gameDir.toUtf8() +
                 "/game.exe\r\ndirofexe=" + gameDir.toUtf8() + "\r\ndriveofexe=" +
                 gameDir.left(3).toUtf8() + "\r\ndiroflevels=" + levelDir.toUtf8() + "\r\n");
        load();
        (form->gameFrame.*option)->setChecked(true);
        ASSERT_EQ(form->state.nameofgame, section);
        ASSERT_EQ(form->Dir1->path(), levelDir);
        form->File1->setPath(levelDir);
    }

    // Adds rows to the selection in the order given, which does not matter to a launch: the lists
    // it builds follow the rows. The files must be on disk and shown by File1 before this call.
    void selectLevels(const QStringList& names) {
        for (const QString& n : names) {
            const int row = form->File1->indexOf(n);
            ASSERT_GE(row, 0) << n.toStdString();
            form->File1->select(row, true);
        }
    }

    void setProfile(const QString& connection, const QString& nodes, const QString& com,
                    const QString& play, const QString& phone) {
        form->cboconnect->setEditText(connection);
        form->cbonodes->setEditText(nodes);
        form->cbocom->setEditText(com);
        form->cboplaytype->setEditText(play);
        form->txtphone->setText(phone);
    }

    QStringList profileTexts() const {
        return {form->cboname->currentText(),    form->txtnick->text(),
                form->cboconnect->currentText(), form->cbonodes->currentText(),
                form->cbocom->currentText(),     form->cboplaytype->currentText(),
                form->txtphone->text()};
    }

    // Ticks a box the way an earlier pick left it, without running its own action (which may
    // ask for a file or a text).
    static void tickQuietly(QCheckBox* box) {
        // The earlier blocking state is put back rather than switched off, so a box that was
        // already silent stays so.
        const bool blocked = box->blockSignals(true);
        box->setChecked(true);
        box->blockSignals(blocked);
    }

    // Every one-shot option set, as if the user had chosen them all before the launch.
    void setOneShotOptions() {
        // The texts start with a space because a launch joins them without adding one. wad is left
        // out, as the launch fills it from the selection.
        LauncherState& s = form->state;
        s.extra = " +extra";
        s.demo = " -playdemo d1";
        s.nomonsters = " -nomonsters";
        s.fast = " -fast";
        s.respawn = " -respawn";
        s.load = " -loadgame 2";
        s.sound = " -opl3 -phase";
        s.excon = " -xcon.con";
        s.exgrp = " -gmy.grp";
        for (QCheckBox* box : oneShotBoxes()) tickQuietly(box);
        // Ticked apart from oneShotBoxes() because the two launches treat them differently:
        // btnplay leaves them ticked, btnbuildmulti unticks them.
        tickQuietly(form->chkusecon);
        tickQuietly(form->chkusegrp);
    }

    std::vector<QCheckBox*> oneShotBoxes() const {
        return {form->chkextraparm, form->chkrdemo,   form->chkpdemo, form->chknomonsters,
                form->chkfast,      form->chkrespawn, form->chkload};
    }

    // Needs setOneShotOptions() before the launch: it looks for the sound text that helper set, as
    // the sound choice outlives a start while the options in the list are used up.
    void expectOneShotOptionsCleared() const {
        const LauncherState& s = form->state;
        for (const QString* v :
             {&s.wad, &s.extra, &s.demo, &s.nomonsters, &s.fast, &s.respawn, &s.load})
            EXPECT_EQ(*v, "");
        for (QCheckBox* box : oneShotBoxes())
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_EQ(s.sound, " -opl3 -phase");
        EXPECT_TRUE(form->chksound->isChecked());
        EXPECT_TRUE(selectedLevels(form->levelView, form->state).names.isEmpty());
    }

    // Nothing ran: no folder change, no start, every option as it was.
    void expectNothingChanged(const QStringList& profileBefore) const {
        // Callers empty host.calls and run setOneShotOptions() first, so a ChangeFolder or a lost
        // option would stem from the refused click. wad must be empty too, although levels are
        // selected.
        EXPECT_TRUE(host.starts.empty());
        EXPECT_FALSE(host.calls.join('\n').contains("ChangeFolder"));
        EXPECT_EQ(form->state.wad, "");
        EXPECT_EQ(form->state.fast, " -fast");
        EXPECT_EQ(form->state.load, " -loadgame 2");
        EXPECT_EQ(form->state.excon, " -xcon.con");
        for (QCheckBox* box : oneShotBoxes()) EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(form->chkusecon->isChecked());
        EXPECT_EQ(profileTexts(), profileBefore);
    }
};

// Doom-engine network launch ------------------------------------------------------------

TEST_F(NetworkLaunchTest, DoomNetworkWorkedExampleThroughTheWindow) {
    makeFile("WADS/MYMAP.WAD");
    makeFile("WADS/other.map");
    chooseGame("doom2", &GameFrameView::optdoom2, "DOOM2", "WADS");
    selectLevels({"MYMAP.WAD"});
    setProfile("IPX", "4", "2", "Deathmatch", "");
    form->txtskill->setText("4");
    setOneShotOptions();
    LauncherState& s = form->state;
    // Just fast and sound stay set, which shows where they land in the line: fast after the files,
    // sound at the end.
    s.extra = s.demo = s.nomonsters = s.respawn = s.load = "";
    const QStringList profile = profileTexts();
    host.calls.clear();

    form->btnplay->click();

    // The two spaces before -fast come from the space that ends the file list and the one that
    // begins the option.
    const QString line = gameDir + "/ipxsetup.exe -nodes 4 -Deathmatch -skill 4 -file " + levelDir +
                         "/MYMAP.WAD  -fast -warp 1 -turbo 100 -opl3 -phase";
    EXPECT_EQ(lines(host.calls), lines({"ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                        "StartProgram " + line}));
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].style, WindowStyle::NormalFocus);
    EXPECT_TRUE(host.messages.empty());
    expectOneShotOptionsCleared();
    // This launch leaves the external CON and GRP alone, and every profile and option box.
    EXPECT_EQ(s.excon, " -xcon.con");
    EXPECT_TRUE(form->chkusecon->isChecked());
    EXPECT_EQ(profileTexts(), profile);
    EXPECT_EQ(form->txtskill->text(), "4");
    EXPECT_EQ(form->txtwarp->text(), "1");
    EXPECT_EQ(form->txtturbo->text(), "100");
    // Started again, the launch names no level file: the first one's list was used up.
    form->btnplay->click();
    ASSERT_EQ(host.starts.size(), 2u);
    EXPECT_EQ(host.starts[1].commandLine,
              gameDir +
                  "/ipxsetup.exe -nodes 4 -Deathmatch -skill 4 -warp 1 -turbo 100 -opl3 "
                  "-phase");
}

TEST_F(NetworkLaunchTest, DoomNetworkTakesOnlyWadFilesInListOrder) {
    for (const char* f : {"WADS/a.wad", "WADS/B.WAD", "WADS/c.map", "WADS/d.game", "WADS/x.wad"})
        makeFile(f);
    chooseGame("hexen", &GameFrameView::opthexen, "HEXEN", "WADS");
    // Picked out of order; the line below has a.wad, B.WAD, x.wad, the list's order with case
    // ignored. c.map and d.game are selected too but dropped.
    selectLevels({"x.wad", "c.map", "a.wad", "d.game", "B.WAD"});
    setProfile("Already", "2", "3", "Co-Op", "");
    setOneShotOptions();
    form->btnplay->click();
    ASSERT_EQ(host.starts.size(), 1u);
    const QString l = levelDir + "/";
    // A sersetup.exe line carries the COM port and no -nodes. -loadgame stands after -turbo, apart
    // from the other one-shot options that come before -warp.
    EXPECT_EQ(host.starts[0].commandLine,
              gameDir + "/sersetup.exe -already  -com3 -Co-Op -skill 1 -file " + l + "a.wad " + l +
                  "B.WAD " + l +
                  "x.wad  +extra -playdemo d1 -nomonsters -fast -respawn -warp 1 "
                  "-turbo 100 -loadgame 2 -opl3 -phase");
    expectOneShotOptionsCleared();
}

TEST_F(NetworkLaunchTest, DoomNetworkAsksForTheSavegameSlotOnlyWhenNoneWasGiven) {
    makeFile("WADS/e.wad");
    chooseGame("doom", &GameFrameView::optdoom, "DOOM", "WADS");
    setProfile("Dial", "2", "1", "Altdeath", "5551234");
    // load is the state before the click, answer the reply queued for the prompt, with nullopt
    // where no prompt may appear, and ending the tail of the line.
    struct Case {
        const char* load;
        std::optional<QString> answer;
        const char* ending;
    };
    // The blank after -loadgame marks a slot still to be asked for: " -loadgame " with answer 3
    // ends the line in " -loadgame 3". An empty answer does not stop the launch; the switch goes
    // out without a number.
    const Case cases[] = {
        {" -loadgame ", "3", " -turbo 100 -loadgame 3"},
        {" -loadgame ", "", " -turbo 100 -loadgame "},  // cancelled
        {" -loadgame 4", std::nullopt, " -turbo 100 -loadgame 4"},
        {"", std::nullopt, " -turbo 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        host.prompts.clear();
        host.starts.clear();
        form->state.load = c.load;
        if (c.answer) host.inputs.push_back(*c.answer);
        form->btnplay->click();
        ASSERT_EQ(host.prompts.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(host.prompts[0].prompt, "Enter the numeric savegame slot (0-5)");
            EXPECT_EQ(host.prompts[0].title, kAppTitle);
        }
        ASSERT_EQ(host.starts.size(), 1u);
        // For doom -warp takes an episode and a map, hence "1 1" where the doom2 lines have a
        // single 1.
        EXPECT_EQ(
            host.starts[0].commandLine,
            gameDir + "/sersetup.exe -dial 5551234 -com1 -Altdeath -skill 1 -warp 1 1" + c.ending);
        EXPECT_EQ(form->state.load, "");
    }
}

TEST_F(NetworkLaunchTest, DoomNetworkRefusesOtherGamesAndUnknownConnections) {
    makeFile("WADS/e.wad");
    chooseGame("doom2", &GameFrameView::optdoom2, "DOOM2", "WADS");
    struct Case {
        const char* game;
        const char* connection;
        QString message;
    };
    // The game is checked before the connection: "sw" with no connection gets the game's message.
    // Names are compared with case, so "DOOM2" is refused as if it were one of the Build games.
    const Case cases[] = {
        {"", "IPX", "You must select a game first"},
        {"duke3d", "IPX", "Sorry, multiplayer for Duke/Blood/Shadow Warrior is aviable yet."},
        {"blood", "IPX", "Sorry, multiplayer for Duke/Blood/Shadow Warrior is aviable yet."},
        {"sw", "", "Sorry, multiplayer for Duke/Blood/Shadow Warrior is aviable yet."},
        {"DOOM2", "IPX", "Sorry, multiplayer for Duke/Blood/Shadow Warrior is aviable yet."},
        {"doom2", "", kChoose},
        {"doom2", "ipx", kChoose},
        {"heretic", " IPX", kChoose},
        {"doom", "Modem", kChoose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + "/" + c.connection);
        setOneShotOptions();
        form->state.load = " -loadgame 2";
        form->state.nameofgame = c.game;
        selectLevels({"e.wad"});
        setProfile(c.connection, "4", "1", "Deathmatch", "");
        const QStringList profile = profileTexts();
        host.messages.clear();
        host.calls.clear();
        form->btnplay->click();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.message);
        EXPECT_EQ(host.messages[0].title, "Tarvolin");
        expectNothingChanged(profile);
        EXPECT_EQ(selectedLevels(form->levelView, form->state).names.size(), 1);
    }
}

TEST_F(NetworkLaunchTest, ARecalledProfileStartsBothNetworkLaunches) {
    // Fixed-width fields with no separators, 63 bytes a record: 20 for the name, 10 for the nick,
    // 10 for the connection, two single digits, 10 for the play type, one zero byte and 10 for the
    // phone. The padding is part of the format: a missing blank would shift the fields after it.
    QByteArray record = QByteArray("Bob").leftJustified(20, ' ') + "bobby     " + "Dial      " +
                        "2" + "2" + "Co-Op     " + QByteArray(1, '\0') + "5551234   ";
    QByteArray ipx = record;
    // Both replacements keep the length, so the second record still begins at byte 63. Offset 30
    // is the connection, after 20 and 10 bytes.
    ipx.replace(0, 20, QByteArray("Ann").leftJustified(20, ' '));
    ipx.replace(30, 10, "IPX       ");
    writeFile(programDir.filePath("tarvolin.ddb"), record + ipx);
    chooseGame("doom2", &GameFrameView::optdoom2, "DOOM2", "WADS");
    form->state.sound = "";
    form->cboname->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which Qt keeps for the user's own choice, so
    // the test emits it to have the profile recalled.
    emit form->cboname->activated(0);
    form->btnplay->click();
    form->cboname->setCurrentIndex(1);
    emit form->cboname->activated(1);
    form->btnbuildmulti->click();

    ASSERT_EQ(host.starts.size(), 2u);
    EXPECT_EQ(host.starts[0].commandLine,
              gameDir + "/sersetup.exe -dial 5551234 -com2 -Co-Op -skill 1 -warp 1 -turbo 100");
    // No map was selected, so the line ends after the program's name and its space. IPX gives
    // COMMTYPE=3, and no CONNECTTYPE is written to the new file.
    EXPECT_EQ(host.starts[1].commandLine, "commit.exe ");
    EXPECT_EQ(readFile(gameDir + "/commit.dat"),
              "[Commit]\r\nNUMPLAYERS=2\r\nPHONENUMBER=5551234\r\nCOMMTYPE=3\r\n");
}

// COMMIT launch -------------------------------------------------------------------------

TEST_F(NetworkLaunchTest, CommitWorkedExampleThroughTheWindow) {
    makeFile("MAPS/MYMAP.MAP");
    makeFile("MAPS/other.wad");
    chooseGame("duke3d", &GameFrameView::optduke, "DUKE3D", "MAPS");
    selectLevels({"MYMAP.MAP", "other.wad"});
    setProfile("Dial", "2", "3", "Altdeath", "555-123");
    setOneShotOptions();
    LauncherState& s = form->state;
    // With demo, excon and exgrp blank the line holds just the maps. The fast, respawn, load,
    // extra and nomonsters texts are still set: COMMIT's line has no place for them, yet the
    // launch clears them.
    s.demo = s.excon = s.exgrp = "";
    const QStringList profile = profileTexts();
    host.calls.clear();

    form->btnbuildmulti->click();

    EXPECT_EQ(readFile(gameDir + "/commit.dat"),
              "[Commit]\r\nNUMPLAYERS=2\r\nPHONENUMBER=555-123\r\nCOMMTYPE=2\r\nCONNECTTYPE=0\r\n");
    const QString line = "commit.exe  -map " + levelDir + "/MYMAP.MAP ";
    EXPECT_EQ(lines(host.calls), lines({"ChangeDrive " + gameDir.left(3), "ChangeFolder " + gameDir,
                                        "StartProgram " + line}));
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].style, WindowStyle::MaximizedFocus);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(form->isMinimized());
    expectOneShotOptionsCleared();
    EXPECT_EQ(s.excon, "");
    EXPECT_EQ(s.exgrp, "");
    EXPECT_FALSE(form->chkusecon->isChecked());
    EXPECT_FALSE(form->chkusegrp->isChecked());
    EXPECT_EQ(profileTexts(), profile);
}

TEST_F(NetworkLaunchTest, CommitJoinsMapsAndTheDemoAndExternalFiles) {
    for (const char* f : {"MAPS/b.MAP", "MAPS/a.map", "MAPS/c.wad", "MAPS/d.game"}) makeFile(f);
    // A Doom-engine game that is set up is not refused: COMMIT runs from its folder.
    chooseGame("doom2", &GameFrameView::optdoom2, "DOOM2", "MAPS");
    selectLevels({"b.MAP", "a.map", "c.wad", "d.game"});
    setProfile("IPX", "4", "2", "Deathmatch", "");
    setOneShotOptions();
    form->btnbuildmulti->click();
    ASSERT_EQ(host.starts.size(), 1u);
    // Maps in list order, then demo, external CON and external GRP. The .wad and .game picks are
    // left out.
    EXPECT_EQ(host.starts[0].commandLine, "commit.exe  -map " + levelDir + "/a.map " + levelDir +
                                              "/b.MAP  -playdemo d1 -xcon.con -gmy.grp");
    EXPECT_TRUE(QFile::exists(gameDir + "/commit.dat"));
    expectOneShotOptionsCleared();
}

TEST_F(NetworkLaunchTest, CommitSetsItsFourKeysAndKeepsTheRestOfTheFile) {
    chooseGame("blood", &GameFrameView::optblood, "BLOOD", "MAPS");
    // The [Setup] NUMPLAYERS=9 has to survive, since just the [Commit] one is set. Keys already
    // there keep their places, and the absent PHONENUMBER goes after the section's last key,
    // before the blank line.
    const QByteArray before =
        "; made by hand\r\n[Setup]\r\nNUMPLAYERS=9\r\n[Commit]\r\nCOMMTYPE=1\r\n"
        "CONNECTTYPE=1\r\nNUMPLAYERS=8\r\nIRQNUMBER=~\r\n\r\n[Other]\r\nkey = value\r\n";
    struct Case {
        const char* connection;
        QByteArray after;
    };
    // COMMTYPE is 3 for IPX, 1 for Already and 2 for both modem kinds, which CONNECTTYPE tells
    // apart: 1 answers, 0 dials. IPX leaves CONNECTTYPE alone, so the 1 found in the file stays.
    const Case cases[] = {
        {"IPX",
         "; made by hand\r\n[Setup]\r\nNUMPLAYERS=9\r\n[Commit]\r\nCOMMTYPE=3\r\n"
         "CONNECTTYPE=1\r\nNUMPLAYERS=4\r\nIRQNUMBER=~\r\nPHONENUMBER=\r\n\r\n[Other]\r\n"
         "key = value\r\n"},
        {"Already",
         "; made by hand\r\n[Setup]\r\nNUMPLAYERS=9\r\n[Commit]\r\nCOMMTYPE=1\r\n"
         "CONNECTTYPE=0\r\nNUMPLAYERS=4\r\nIRQNUMBER=~\r\nPHONENUMBER=\r\n\r\n[Other]\r\n"
         "key = value\r\n"},
        {"Answer",
         "; made by hand\r\n[Setup]\r\nNUMPLAYERS=9\r\n[Commit]\r\nCOMMTYPE=2\r\n"
         "CONNECTTYPE=1\r\nNUMPLAYERS=4\r\nIRQNUMBER=~\r\nPHONENUMBER=\r\n\r\n[Other]\r\n"
         "key = value\r\n"},
        {"Dial",
         "; made by hand\r\n[Setup]\r\nNUMPLAYERS=9\r\n[Commit]\r\nCOMMTYPE=2\r\n"
         "CONNECTTYPE=0\r\nNUMPLAYERS=4\r\nIRQNUMBER=~\r\nPHONENUMBER=\r\n\r\n[Other]\r\n"
         "key = value\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connection);
        writeFile(gameDir + "/commit.dat", before);
        setProfile(c.connection, "4", "1", "Co-Op", "");
        form->btnbuildmulti->click();
        EXPECT_EQ(readFile(gameDir + "/commit.dat"), c.after);
    }
    EXPECT_EQ(host.starts.size(), 4u);
}

TEST_F(NetworkLaunchTest, CommitRefusesAnUnsetGameAndUnknownConnections) {
    makeFile("MAPS/m.map");
    chooseGame("sw", &GameFrameView::optsw, "SW", "MAPS");
    struct Case {
        const char* gameexe;
        const char* connection;
        QString message;
    };
    // "nogame" and an empty gameexe both count as unset; "x" passes that check and lets the
    // connection be tested. The padded "IPX       " is refused here, so a profile recalled from
    // the database has to lose its blanks before it reaches the box.
    const Case cases[] = {
        {"nogame", "IPX", "You have not chosen a game."},
        {"", "IPX", "You have not chosen a game."},
        {"x", "IPX       ", kChoose},
        {"x", "ipx", kChoose},
        {"x", "", kChoose},
        {"x", "Dialup", kChoose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gameexe) + "/" + c.connection);
        setOneShotOptions();
        form->state.gameexe = c.gameexe;
        selectLevels({"m.map"});
        setProfile(c.connection, "4", "1", "Deathmatch", "");
        const QStringList profile = profileTexts();
        host.messages.clear();
        host.calls.clear();
        form->btnbuildmulti->click();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.message);
        EXPECT_EQ(host.messages[0].title, "Tarvolin");
        expectNothingChanged(profile);
        // Both checks come before the settings are written, so a refusal leaves no commit.dat
        // behind.
        EXPECT_FALSE(QFile::exists(gameDir + "/commit.dat"));
        EXPECT_FALSE(form->isMinimized());
    }
}

TEST_F(NetworkLaunchTest, CommitIsNotStartedWhenItsSettingsCanNotBeWritten) {
    makeFile("MAPS/m.map");
    chooseGame("duke3d", &GameFrameView::optduke, "DUKE3D", "MAPS");
    // A folder of that name makes writing the file fail.
    ASSERT_TRUE(QDir().mkdir(gameDir + "/commit.dat"));
    selectLevels({"m.map"});
    setProfile("IPX", "4", "1", "Deathmatch", "");
    setOneShotOptions();
    form->btnbuildmulti->click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(gameDir + "/commit.dat"))
        << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.starts.empty());
    // The map list is built afresh from the selection next time, not doubled.
    EXPECT_EQ(form->state.wad, "");
    EXPECT_EQ(form->state.fast, " -fast");
}

TEST_F(NetworkLaunchTest, NeitherLaunchStartsAnywhereButInTheGameFolder) {
    chooseGame("doom2", &GameFrameView::optdoom2, "DOOM2", "WADS");
    setProfile("IPX", "4", "1", "Deathmatch", "");
    // The host now fails the folder change with this text. Each button has to stop at it and show
    // one message with the command line it did not run.
    host.failChangeFolder = "no such folder";
    form->btnplay->click();
    form->btnbuildmulti->click();
    EXPECT_TRUE(host.starts.empty());
    const QStringList texts = host.messageTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains(gameDir + "/ipxsetup.exe -nodes 4")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("no such folder"));
    EXPECT_TRUE(texts[1].contains("commit.exe ")) << texts[1].toStdString();
}

// Real programs ------------------------------------------------------------------------

class NetworkLaunchProcessTest : public NetworkLaunchTest {
  protected:
    void SetUp() override {
        NetworkLaunchTest::SetUp();
        // workDir belongs to the base fixture, so its SetUp() runs first. The guard is an optional
        // because it needs the log's path, which is not known before this point.
        log_ = workDir.filePath("runs.log");
        guard_.emplace(log_);
        host.forReal = true;
    }
    void TearDown() override {
        NetworkLaunchTest::TearDown();
        guard_.reset();
    }

    QString install(const QString& name) const {
        const QString path = gameDir + "/" + name;
        // gameDir must be set, so chooseGame() comes first. The canonical path is returned because
        // the program's own report is compared with it, and a temporary folder may be reached
        // through a link.
        EXPECT_TRUE(QFile::copy(FAKEGAME_PATH, path)) << path.toStdString();
        return QFileInfo(path).canonicalFilePath();
    }

    FakeGameRun onlyRun() const {
        const auto runs = waitForFakeGameRuns(log_);
        EXPECT_EQ(runs.size(), 1u);
        // An empty run lets the caller's comparisons fail normally; front() on an empty list is
        // undefined.
        return runs.empty() ? FakeGameRun{} : runs.front();
    }

    QString log_;

  private:
    std::optional<RealRunsGuard> guard_;
};

TEST_F(NetworkLaunchProcessTest, TheSetUpToolStartsInTheGameFolderWithItsSwitches) {
    makeFile("my wads/a b.wad");
    chooseGame("doom2", &GameFrameView::optdoom2, "Doom 2", "my wads");
    selectLevels({"a b.wad"});
    // Both tools are installed, so a launch that picked the wrong one would run and show up in the
    // log.
    const QString ipx = install("ipxsetup.exe");
    const QString ser = install("sersetup.exe");
    setProfile("IPX", "4", "2", "Deathmatch", "");
    form->state.fast = " -fast";
    form->btnplay->click();
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
    FakeGameRun run = onlyRun();
    EXPECT_EQ(run.program, ipx);
    EXPECT_EQ(run.cwd, QFileInfo(gameDir).canonicalFilePath());
    EXPECT_EQ(run.args,
              QStringList({"-nodes", "4", "-Deathmatch", "-skill", "1", "-file",
                           levelDir + "/a b.wad", "-fast", "-warp", "1", "-turbo", "100"}));

    // Without this the log would hold two runs and onlyRun() would fail. The second line also
    // lacks -file and -fast, which the first start used up.
    QFile::remove(log_);
    setProfile("Dial", "2", "3", "Co-Op", "5551234");
    form->btnplay->click();
    run = onlyRun();
    EXPECT_EQ(run.program, ser);
    EXPECT_EQ(run.args, QStringList({"-dial", "5551234", "-com3", "-Co-Op", "-skill", "1", "-warp",
                                     "1", "-turbo", "100"}));
}

TEST_F(NetworkLaunchProcessTest, CommitStartsFromTheGameFolderAfterItsSettingsAreWritten) {
    makeFile("my maps/e 1.map");
    chooseGame("duke3d", &GameFrameView::optduke, "Duke 3D", "my maps");
    selectLevels({"e 1.map"});
    // The command line has no folder for commit.exe; it has to be found in the game folder all the
    // same.
    const QString commit = install("commit.exe");
    setProfile("Answer", "3", "2", "Co-Op", "555-123");
    form->btnbuildmulti->click();
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
    const FakeGameRun run = onlyRun();
    EXPECT_EQ(run.program, commit);
    EXPECT_EQ(run.cwd, QFileInfo(gameDir).canonicalFilePath());
    EXPECT_EQ(run.args, QStringList({"-map", levelDir + "/e 1.map"}));
    // Answer writes CONNECTTYPE=1 itself here: the file is new, so no earlier value could supply
    // it.
    EXPECT_EQ(readFile(gameDir + "/commit.dat"),
              "[Commit]\r\nNUMPLAYERS=3\r\nPHONENUMBER=555-123\r\nCOMMTYPE=2\r\nCONNECTTYPE=1\r\n");
}

}  // namespace

// What "Save Current Game" refuses to store, and what a run does with a stored data file that
// has since gone: each told with the file named and why, and nothing written or started.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "app/setup_tab/found_list_view.h"
#include "engines/engine_table.h"
#include "engines/setup_checks.h"
#include "engines/wad_fixture.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "support/fakegame_log.h"
#include "support/form_fixture.h"
#include "support/qstring_print.h"

namespace {

class SetupSaveChecksTest : public FormTest {
  protected:
    QString bin, wads;

    void SetUp() override {
        FormTest::SetUp();
        bin = makeDir("engines");
        wads = makeDir("game data");
        for (const char* engine : {"crispy-doom", "chocolate-hexen", "my-engine"})
            putFile(bin, engine, "#!/bin/sh\n", true);
        putFile(wads, "freedoom1.wad", wadBytes(kFreedoom1Lumps));
    }

    // The game chosen, its set-up offer declined, and the program picked in the set-up lists.
    void pickProgram(QRadioButton* GameFrameView::*game, const QString& program) {
        host.answers.push_back(Answer::Yes);
        (form->gameFrame.*game)->click();
        ASSERT_TRUE(form->Dir2->setPath(bin));
        form->File3->setCurrentRow(form->File3->indexOf(program));
        ASSERT_EQ(form->File3->selectedName(), program);
        host.messages.clear();
    }

    void waitForSearch() {
        QElapsedTimer t;
        t.start();
        while (!form->foundList->search().findings() && t.elapsed() < 10000)
            QCoreApplication::processEvents();
        ASSERT_NE(form->foundList->search().findings(), nullptr);
    }

    QString lastMessage() const {
        return host.messages.empty() ? QString() : host.messages.back().text;
    }
};

struct RefusedDataFile {
    const char* what;
    std::function<QString(const QString& wads)> make;  // gives the text of the box
    const char* why;                                   // in the message, behind the file
};

const RefusedDataFile kRefused[] = {
    {"deleted file",
     [](const QString& wads) {
         const QString path = putFile(wads, "gone.wad", wadBytes(kFreedoom1Lumps));
         QFile::remove(path);
         return path;
     },
     " does not exist."},
    {"folder",
     [](const QString& wads) {
         QDir().mkpath(wads + "/doom.wad");
         return wads + "/doom.wad";
     },
     " is a folder, not a file."},
    {"text file", [](const QString& wads) { return putFile(wads, "notawad.wad", "hello\n"); },
     " is not a game data file: it holds none of Doom, Doom II, Heretic, Hexen, Freedoom or "
     "FreeDM."},
    {"level file",
     [](const QString& wads) { return putFile(wads, "e1.wad", wadBytes(kDoomLumps, "PWAD")); },
     " is a level file (PWAD), not a game data file."},
    {"another game's data",
     [](const QString& wads) { return putFile(wads, "f2.wad", wadBytes(kFreedoom2Lumps)); },
     " holds the data of Freedoom: Phase 2, which plays Doom2, not Doom."},
    {"heretic's data",
     [](const QString& wads) { return putFile(wads, "HERETIC.WAD", wadBytes(kHereticLumps)); },
     " holds the data of Heretic, which plays Heretic, not Doom."},
};

TEST_F(SetupSaveChecksTest, TheDataFileBoxTakesOnlyTheGamesOwnData) {
    load();
    pickProgram(&GameFrameView::optdoom, "crispy-doom");
    for (const RefusedDataFile& c : kRefused) {
        const QString path = c.make(wads);
        form->txtiwad->setText(path);
        form->btnsave->click();
        ASSERT_EQ(host.messages.size(), 1u) << c.what;
        EXPECT_TRUE(lastMessage().startsWith(path) || lastMessage().contains(" " + path + " "))
            << c.what << ": " << lastMessage().toStdString();
        EXPECT_TRUE(lastMessage().contains(path + c.why))
            << c.what << ": " << lastMessage().toStdString();
        EXPECT_FALSE(QFile::exists(iniPath())) << c.what << ": nothing is written";
        host.messages.clear();
    }
    // The game's own data, or Freedoom for it, is saved.
    form->txtiwad->setText(wads + "/freedoom1.wad");
    form->btnsave->click();
    EXPECT_TRUE(readFile(iniPath()).contains("\r\niwad=" + (wads + "/freedoom1.wad").toUtf8()));
}

TEST_F(SetupSaveChecksTest, BrowsingRefusesALevelFileAsALevelFile) {
    const QString level = putFile(wads, "e1.wad", wadBytes(kDoomLumps, "PWAD"));
    load();
    host.chosenFiles.push_back(level);
    form->btniwad->click();
    EXPECT_EQ(lastMessage(),
              level +
                  " is a level file (PWAD), not a game data file. Level files go in the "
                  "level list.");
    EXPECT_EQ(form->txtiwad->text(), "");
}

TEST_F(SetupSaveChecksTest, ARunWithAStoredDataFileThatHasGoneStartsNothing) {
    const QString gone = wads + "/moved away.wad";
    writeIni(("[doom]\r\nnameofexe=" + bin + "/crispy-doom\r\ndirofexe=" + bin +
              "\r\ndriveofexe=/\r\niwad=" + gone + "\r\n")
                 .toUtf8());
    load();
    form->optdoom->click();
    form->btnrun->click();
    EXPECT_TRUE(host.starts.empty());
    EXPECT_EQ(lastMessage(), "The data file " + gone +
                                 " is gone: nothing was started. Choose the game's data file "
                                 "on the Setup tab and press \"Save Current Game\" again.");
    // Back in place, it runs.
    putFile(wads, "moved away.wad", wadBytes(kFreedoom1Lumps));
    form->btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_TRUE(host.starts[0].commandLine.contains("-iwad \"" + gone + "\""));
}

// A program of the engine table saved for a game it does not play: the user is asked, told
// which games it plays; a program the table does not know, or one of the game's family, is
// saved as it always was.
TEST(ForeignProgramQuestion, AsksOnlyForAKnownProgramOfAnotherFamily) {
    const struct {
        const char* program;
        const char* section;
        const char* question;  // empty: none
    } cases[] = {
        {"chocolate-hexen", "duke3d",
         "chocolate-hexen plays Hexen, not Duke3D. Save it for Duke3D all the same?"},
        {"chocolate-doom", "heretic",
         "chocolate-doom plays Doom and Doom2, not Heretic. Save it for Heretic all the same?"},
        {"GZDOOM.EXE", "sw",
         "GZDOOM.EXE plays Doom, Doom2, Heretic and Hexen, not Shadow Warrior. Save it for Shadow "
         "Warrior all the same?"},
        {"HEXEN.EXE", "blood", "HEXEN.EXE plays Hexen, not Blood. Save it for Blood all the same?"},
        {"DOOM.EXE", "doom2", ""},  // Doom and Doom II are one family
        {"chocolate-doom", "doom2", ""},
        {"dsda-doom", "hexen", ""},
        {"raze", "blood", ""},
        {"my-engine", "duke3d", ""},
        {"DUKE3D.EXE", "duke3d", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foreignProgramQuestion(c.program, c.section), c.question)
            << c.program << " for " << c.section;
}

// Hexen set up from the found list, then Duke3D chosen with nothing found for it: the Hexen
// engine chosen before is no longer the set-up list's choice, and picking it by hand asks.
TEST_F(SetupSaveChecksTest, ChoosingAnotherGameDropsTheFoundChoiceAndAForeignProgramAsks) {
    putFile(wads, "HEXEN.WAD", wadBytes(kHexenLumps));
    load();
    form->foundList->search().setPlaces({{bin}, {}, {wads}});
    host.answers.push_back(Answer::Yes);
    form->opthexen->click();
    waitForSearch();
    ASSERT_EQ(form->File3->selectedName(), "chocolate-hexen");
    form->btnsave->click();
    EXPECT_EQ(lastMessage(),
              "Hexen is set up: \"Run Hexen\" starts chocolate-hexen with HEXEN.WAD.");
    const QByteArray hexenOnly = readFile(iniPath());

    host.answers.push_back(Answer::Yes);
    form->optduke->click();
    EXPECT_EQ(form->lstfound->item(0)->text(), "Nothing for Duke3D was found on this computer.");
    EXPECT_EQ(form->File3->selectedName(), "");
    EXPECT_EQ(form->txtiwad->text(), "");
    form->btnsave->click();
    EXPECT_EQ(lastMessage(), "Please select the game's program in the list first.");
    EXPECT_EQ(readFile(iniPath()), hexenOnly);

    form->File3->setCurrentRow(form->File3->indexOf("chocolate-hexen"));
    host.answers.push_back(Answer::No);
    form->btnsave->click();
    EXPECT_EQ(host.messages.back().text,
              "chocolate-hexen plays Hexen, not Duke3D. Save it for Duke3D all the same?");
    EXPECT_EQ(host.messages.back().buttons, Buttons::YesNo);
    EXPECT_EQ(readFile(iniPath()), hexenOnly);

    host.answers.push_back(Answer::Yes);
    form->btnsave->click();
    EXPECT_TRUE(readFile(iniPath()).contains("[duke3d]\r\nnameofexe=" + bin.toUtf8() +
                                             "/chocolate-hexen\r\n"));
}

// The same with two launchers, as a user has them: the first sets Hexen up and then saves for
// Duke3D with nothing found for it; a second one started afterwards hands a level to Duke3D,
// the default game. It must start Duke3D's program once there is one, and never Hexen's.
TEST_F(SetupSaveChecksTest, ASecondLauncherNeverStartsTheEngineLeftFromAnotherGame) {
    const QString engines = makeDir("hexen engines");
    const QString duke = makeDir("duke");
    const QString log = workDir.filePath("fakegame.log");
    ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, engines + "/chocolate-hexen"));
    ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, duke + "/eduke32"));
    ASSERT_TRUE(QFile::copy(TARVOLIN_PATH, programDir.filePath("tarvolin")));
    putFile(wads, "HEXEN.WAD", wadBytes(kHexenLumps));
    writeIni("[StartUp]\r\nDefaultGame=duke3d\r\n");
    const QString level = makeFile("levels/e1.map");
    // The second launcher: started with the level, it hands it to the default game and ends;
    // without a program for the game it tells so in a message box, which is left unanswered.
    const auto secondLauncher = [&](bool endsByItself) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("FAKEGAME_LOG", log);
        env.insert("XDG_CACHE_HOME", workDir.filePath("cache"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(workDir.path());
        p.start(programDir.filePath("tarvolin"), {level});
        EXPECT_EQ(p.waitForFinished(endsByItself ? 30000 : 3000), endsByItself);
        if (p.state() == QProcess::NotRunning) return;
        p.kill();
        p.waitForFinished();
    };

    load();
    form->foundList->search().setPlaces({{engines}, {}, {wads}});
    host.answers.push_back(Answer::Yes);
    form->opthexen->click();
    waitForSearch();
    form->btnsave->click();
    host.answers.push_back(Answer::Yes);
    form->optduke->click();
    form->btnsave->click();
    secondLauncher(false);

    ASSERT_TRUE(form->Dir2->setPath(duke));
    form->File3->setCurrentRow(form->File3->indexOf("eduke32"));
    form->btnsave->click();
    secondLauncher(true);

    const std::vector<FakeGameRun> runs = waitForFakeGameRuns(log);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().program, duke + "/eduke32");
    // A Build port gets the map behind its own map switch.
    EXPECT_EQ(runs.front().args, QStringList({"-map", level}));
    EXPECT_EQ(runs.size(), 1u);
}

// Heretic and Hexen have no free data: an engine saved without any says where it was looked
// for and what is needed, and nothing is saved.
TEST_F(SetupSaveChecksTest, HereticOrHexenWithoutDataSaysWhereItWasLookedFor) {
    putFile(bin, "chocolate-heretic", "#!/bin/sh\n", true);
    const QString more = makeDir("more wads");
    load();
    form->foundList->search().setPlaces({{bin}, {}, {wads, more}});
    const struct {
        QRadioButton* GameFrameView::*option;
        const char* engine;
        const char* game;
        const char* wad;
    } cases[] = {{&GameFrameView::optheretic, "chocolate-heretic", "Heretic", "HERETIC.WAD"},
                 {&GameFrameView::opthexen, "chocolate-hexen", "Hexen", "HEXEN.WAD"}};
    for (const auto& c : cases) {
        host.answers.push_back(Answer::Yes);
        (form->gameFrame.*c.option)->click();
        waitForSearch();
        ASSERT_EQ(form->File3->selectedName(), c.engine);
        host.messages.clear();
        form->btnsave->click();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(lastMessage(),
                  QStringLiteral("No %1 data was found on this computer, so %2 can not start "
                                 "%1. The engines look for it in the game's folder and in:\n%3\n%4"
                                 "\n\n%1 needs the game's own %5: put it in one of these "
                                 "folders (or choose it in the \"Data file:\" box) and save again.")
                      .arg(c.game, c.engine, wads, more, c.wad));
        EXPECT_FALSE(QFile::exists(iniPath()));
    }
    // With the file in one of the folders the engine finds it itself; chosen in the box, it is
    // saved with it.
    const QString heretic = putFile(more, "heretic.wad", wadBytes(kHereticLumps));
    host.answers.push_back(Answer::No);
    form->optheretic->click();
    ASSERT_TRUE(form->Dir2->setPath(bin));
    form->File3->setCurrentRow(form->File3->indexOf("chocolate-heretic"));
    form->txtiwad->setText(heretic);
    host.messages.clear();
    form->btnsave->click();
    EXPECT_TRUE(readFile(iniPath()).contains("\r\niwad=" + heretic.toUtf8() + "\r\n"));
}

}  // namespace

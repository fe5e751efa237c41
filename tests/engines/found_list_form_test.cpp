// The found list on the Setup tab: from "Config now?" to a running game in two actions, and
// the data file key, which changes nothing for a game set up without it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/setup_tab/found_list_view.h"
#include "engines/wad_fixture.h"
#include "launch/launch_fixture.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"

namespace {

// What Run Doom adds behind the WAD list with the boxes as they start.
const QString kDefaultOptions = " -skill 1 -warp 1  -turbo 100";
// The same for Doom, whose warp takes an episode and a map. A native engine with no level
// chosen gets no "-file" in front.
const QString kDoomOptions = " -skill 1 -warp 1 1 -turbo 100";

class FoundListFormTest : public FormTest {
  protected:
    QString bin, wads;

    void SetUp() override {
        FormTest::SetUp();
        bin = makeDir("engines");
        wads = makeDir("game data");
        putFile(bin, "crispy-doom", "#!/bin/sh\n", true);
        putFile(bin, "chocolate-doom", "#!/bin/sh\n", true);
        putFile(wads, "freedoom1.wad", wadBytes(kFreedoom1Lumps));
        putFile(wads, "freedoom2.wad", wadBytes(kFreedoom2Lumps));
    }

    frmd2fe& loadWithFakeComputer() {
        load();
        form->foundList->search().setPlaces({{bin}, {}, {wads}});
        return *form;
    }

    void waitForSearch() {
        QElapsedTimer t;
        t.start();
        while (!form->foundList->search().findings() && t.elapsed() < 10000)
            QCoreApplication::processEvents();
        ASSERT_NE(form->foundList->search().findings(), nullptr);
    }

    // The user's DOS Doom II, chosen in the set-up lists and saved.
    // A program of the classic name that starts natively (a DOS one would go through DOSBox,
    // which these tests do not look at).
    QString setUpClassicDoom2() {
        const QString game = makeDir("doom2 game");
        putFile(game, "DOOM2.EXE", "#!/bin/sh\n");
        EXPECT_TRUE(form->Dir2->setPath(game));
        form->File3->setCurrentRow(form->File3->indexOf("DOOM2.EXE"));
        form->btnsave->click();
        return game;
    }

    static QByteArray classicDoom2Section(const QString& game) {
        return ("[doom2]\r\nnameofexe=" + game + "/DOOM2.EXE\r\ndirofexe=" + game +
                "\r\ndriveofexe=/\r\n")
            .toUtf8();
    }

    QStringList foundLines() const {
        QStringList lines;
        for (int i = 0; i < form->lstfound->count(); ++i)
            lines << form->lstfound->item(i)->data(Qt::AccessibleTextRole).toString();
        return lines;
    }

    // Offered the set-up for Doom, and the found list's answer taken.
    void acceptOfferForDoom() {
        host.answers.push_back(Answer::Yes);
        form->optdoom->click();
        waitForSearch();
    }
};

TEST_F(FoundListFormTest, FirstStartChooseAndSaveThenRunStartsTheEngineWithTheDataFile) {
    loadWithFakeComputer();
    acceptOfferForDoom();
    EXPECT_EQ(form->SSTab1->currentIndex(), 2);
    EXPECT_EQ(foundLines(), QStringList({"chocolate-doom — freedoom1.wad (Freedoom: Phase 1)",
                                         "crispy-doom — freedoom1.wad (Freedoom: Phase 1)"}));
    // The best line is chosen and has filled the set-up lists and the data file.
    EXPECT_EQ(form->lstfound->currentRow(), 0);
    EXPECT_EQ(form->Dir2->path(), bin);
    EXPECT_EQ(form->File3->selectedName(), "chocolate-doom");
    const QString iwad = wads + "/freedoom1.wad";
    EXPECT_EQ(form->txtiwad->text(), iwad);

    form->btnsave->click();
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text,
              "Doom is set up: \"Run Doom\" starts chocolate-doom with freedoom1.wad.");
    EXPECT_EQ(readFile(iniPath()), ("[doom]\r\nnameofexe=" + bin + "/chocolate-doom\r\ndirofexe=" +
                                    bin + "\r\ndriveofexe=/\r\niwad=" + iwad + "\r\n")
                                       .toUtf8());
    EXPECT_EQ(form->btnrun->text(), "Run Doom");

    form->btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine,
              bin + "/chocolate-doom -iwad \"" + iwad + "\" " + kDoomOptions);
}

TEST_F(FoundListFormTest, AnOfferMadeAfterTheSearchEndedKeepsItsDataFile) {
    // The search has ended before the question is answered (the Setup tab was looked at, or
    // another game was set up first): the best line's data file stays in the box and is saved.
    loadWithFakeComputer();
    form->SSTab1->setCurrentIndex(2);
    waitForSearch();
    form->SSTab1->setCurrentIndex(0);
    host.answers.push_back(Answer::Yes);
    form->optdoom2->click();

    ASSERT_EQ(form->lstfound->currentRow(), 0);
    const QString iwad = wads + "/freedoom2.wad";
    EXPECT_EQ(form->txtiwad->text(), iwad);
    form->btnsave->click();
    EXPECT_TRUE(readFile(iniPath()).contains(("\r\niwad=" + iwad + "\r\n").toUtf8()))
        << readFile(iniPath()).toStdString();
}

TEST_F(FoundListFormTest, AnotherLineFillsItsOwnProgram) {
    loadWithFakeComputer();
    acceptOfferForDoom();
    form->lstfound->setCurrentRow(1);
    EXPECT_EQ(form->File3->selectedName(), "crispy-doom");
    // Away from the tab and back keeps the user's choice.
    form->SSTab1->setCurrentIndex(0);
    form->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(form->lstfound->currentRow(), 1);
}

TEST_F(FoundListFormTest, WithoutTheKeyEverythingIsAsBefore) {
    // A game set up the classic way, through the folder and program lists, with the found
    // list shown but not used.
    loadWithFakeComputer();
    host.answers.push_back(Answer::No);
    form->optdoom2->click();
    form->SSTab1->setCurrentIndex(2);
    waitForSearch();
    ASSERT_EQ(form->lstfound->count(), 2);
    ASSERT_EQ(form->lstfound->currentRow(), -1) << "nothing chosen without the offer";
    const QString game = setUpClassicDoom2();
    EXPECT_EQ(readFile(iniPath()), classicDoom2Section(game));
    EXPECT_EQ(host.messages.back().text,
              "You must now restart Tarvolin for settings to take effect.");

    form->optdoom2->click();
    form->btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine, game + "/DOOM2.EXE -file  " + kDefaultOptions);
}

TEST_F(FoundListFormTest, LeavingTheChosenLinesFolderDropsItsDataFile) {
    loadWithFakeComputer();
    host.answers.push_back(Answer::Yes);
    form->optdoom2->click();
    waitForSearch();
    ASSERT_EQ(form->txtiwad->text(), wads + "/freedoom2.wad");
    const QString game = setUpClassicDoom2();
    EXPECT_EQ(form->lstfound->currentRow(), -1);
    EXPECT_EQ(form->txtiwad->text(), "");
    EXPECT_EQ(readFile(iniPath()), classicDoom2Section(game));
}

TEST_F(FoundListFormTest, AnOfferIsGoneWhenAnotherGameIsChosenBeforeTheSearchEnds) {
    const QString game = makeDir("doom2 game");
    writeIni(
        ("[doom2]\r\nnameofexe=" + game + "/DOOM2.EXE\r\ndirofexe=" + game + "\r\ndriveofexe=/\r\n")
            .toUtf8());
    loadWithFakeComputer();
    const QString setupFolder = form->Dir2->path();
    host.answers.push_back(Answer::Yes);
    form->optdoom->click();
    ASSERT_EQ(form->foundList->search().findings(), nullptr) << "the search reports later";
    form->optdoom2->click();
    waitForSearch();
    EXPECT_EQ(foundLines().size(), 2);
    EXPECT_EQ(form->lstfound->currentRow(), -1);
    EXPECT_EQ(form->Dir2->path(), setupFolder);
    EXPECT_EQ(form->txtiwad->text(), "");
}

// The classic layout: the launcher kept beside DOOM2.EXE, or started in its folder. That game
// is the first line, before every engine of the computer, and choosing it leaves the set-up
// lists on its folder.
TEST_F(FoundListFormTest, AGameBesideTheLauncherIsTheFirstLineAndTheListsStay) {
    for (const bool besideTheProgram : {false, true}) {
        const QString game = besideTheProgram ? programDir.path() : workDir.path();
        putFile(game, "DOOM2.EXE", dosProgramBytes());
        putFile(game, "DOOM2.WAD", wadBytes(kDoom2Lumps));
        loadWithFakeComputer();
        const QString startFolder = form->Dir2->path();
        EXPECT_EQ(startFolder, workDir.path());
        host.answers.push_back(Answer::Yes);
        form->optdoom2->click();
        waitForSearch();
        const QStringList lines = foundLines();
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0], "DOOM2.EXE — " + game + " (DOS)") << besideTheProgram;
        // The engines of the computer with the game's own data beside the launcher next.
        EXPECT_EQ(lines[1], "chocolate-doom — DOOM2.WAD (Doom II)");
        EXPECT_EQ(form->lstfound->currentRow(), 0);
        EXPECT_EQ(form->Dir2->path(), game);
        EXPECT_EQ(form->File3->selectedName(), "DOOM2.EXE");
        EXPECT_EQ(form->txtiwad->text(), "");
        form.reset();
        QFile::remove(game + "/DOOM2.EXE");
        QFile::remove(game + "/DOOM2.WAD");
    }
}

TEST_F(FoundListFormTest, AResponseFileCarriesTheDataFile) {
    writeIni(("[doom]\r\nnameofexe=" + bin + "/crispy-doom\r\ndirofexe=" + bin +
              "\r\ndriveofexe=/\r\niwad=" + wads + "/freedoom1.wad\r\n")
                 .toUtf8());
    load();
    form->optdoom->click();
    form->btnsaveresponse->click();
    EXPECT_EQ(readFile(bin + "/default.res"),
              ("-iwad \"" + wads + "/freedoom1.wad\" " + kDoomOptions + "\r\n").toUtf8());
}

TEST_F(FoundListFormTest, BrowsingForTheDataFileTakesGameDataOnly) {
    const QString level = putFile(wads, "level.wad", wadBytes(kDoomLumps, "PWAD"));
    const QString renamed = putFile(wads, "mine.dat", wadBytes(kDoom2Lumps));
    writeIni(("[doom2]\r\nnameofexe=" + bin + "/crispy-doom\r\ndirofexe=" + bin +
              "\r\ndriveofexe=/\r\niwad=" + wads + "/freedoom2.wad\r\n")
                 .toUtf8());
    load();
    form->optdoom2->click();
    EXPECT_EQ(form->txtiwad->text(), wads + "/freedoom2.wad") << "the stored one is shown";

    host.chosenFiles.push_back(level);
    form->btniwad->click();
    EXPECT_EQ(host.messages.back().text,
              level +
                  " is a level file (PWAD), not a game data file. Level files go in the "
                  "level list.");
    EXPECT_EQ(form->txtiwad->text(), wads + "/freedoom2.wad");

    host.chosenFiles.push_back(renamed);
    form->btniwad->click();
    EXPECT_EQ(form->txtiwad->text(), renamed);
    ASSERT_TRUE(form->Dir2->setPath(bin));
    form->File3->setCurrentRow(form->File3->indexOf("crispy-doom"));
    form->btnsave->click();
    EXPECT_TRUE(readFile(iniPath()).contains("\r\niwad=" + renamed.toUtf8() + "\r\n"));

    // Emptied, the key stays but names nothing, and the engine chooses again.
    form->txtiwad->clear();
    form->btnsave->click();
    EXPECT_TRUE(readFile(iniPath()).endsWith("\r\niwad=\r\n"));
    host.answers.push_back(Answer::No);
    form->optdoom->click();
    form->optdoom2->click();
    form->btnrun->click();
    EXPECT_EQ(host.starts.back().commandLine, bin + "/crispy-doom " + kDefaultOptions);
}

}  // namespace

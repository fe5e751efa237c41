// What "Save Current Game" refuses to store, and what a run does with a stored data file that
// has since gone: each told with the file named and why, and nothing written or started.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "engines/found_list_view.h"
#include "engines/wad_fixture.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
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
        for (const char* engine : {"crispy-doom", "chocolate-hexen", "eduke32", "my-engine"})
            putFile(bin, engine, "#!/bin/sh\n", true);
        putFile(wads, "freedoom1.wad", wadBytes(kFreedoom1Lumps));
    }

    // The game chosen, its set-up offer declined, and the program picked in the set-up lists.
    void pickProgram(QRadioButton* frmd2fe::*game, const QString& program) {
        host.answers.push_back(Answer::Yes);
        (form.get()->*game)->click();
        ASSERT_TRUE(form->Dir2->setPath(bin));
        form->File3->setCurrentRow(form->File3->indexOf(program));
        ASSERT_EQ(form->File3->selectedName(), program);
        host.messages.clear();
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
    pickProgram(&frmd2fe::optdoom, "crispy-doom");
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

}  // namespace

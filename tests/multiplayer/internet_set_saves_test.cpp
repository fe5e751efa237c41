// An internet game from a play set keeps the set's saves apart as the one-player run does: the
// engine's save-folder switch and the set's folder end the line, and Load Savegame lists the
// set's saves; the window's own choice gets the classic line.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engines/wad_fixture.h"
#include "launch/launch_fixture.h"
#include "saves/save_folder.h"
#include "support/file_bytes.h"

namespace {

class InternetSetSavesTest : public FormTest {
  protected:
    QString bin;

    void SetUp() override {
        FormTest::SetUp();
        bin = makeDir("engines");
        putFile(bin, "crispy-doom", "#!/bin/sh\n", true);
        writeIni(("[doom2]\r\nnameofexe=" + bin + "/crispy-doom\r\ndirofexe=" + bin +
                  "\r\ndriveofexe=/\r\n")
                     .toUtf8());
        load();
        form->optdoom2->click();
    }

    QString hostGame() {
        host.starts.clear();
        form->cboconnect->setEditText("Internet");
        form->txtaddress->setText("");
        form->txtport->setText("2342");
        form->cbonodes->setEditText("2");
        form->cboplaytype->setEditText("Co-Op");
        form->btnplay->click();
        return host.starts.empty() ? QString() : host.starts.back().commandLine;
    }
};

TEST_F(InternetSetSavesTest, TheSetsFolderEndsTheLineAndItsSavesAreListed) {
    const QString classic = hostGame();
    ASSERT_FALSE(classic.isEmpty()) << host.messageTexts().join('\n').toStdString();
    EXPECT_FALSE(classic.contains("-savedir"));

    const QString folder = setSaveFolder(QFileInfo(iniPath()).absolutePath() + "/saves", "Coop");
    QDir().mkpath(folder);
    writeBytes(folder + "/doomsav6.dsg", QByteArray("MAP03").leftJustified(24, '\0') +
                                             QByteArray("version 109").leftJustified(16, '\0'));
    form->state.playSet = "Coop";
    form->state.load = " -loadgame ";
    host.itemChoices = {0};

    const QString line = hostGame();

    EXPECT_EQ(line, QString(classic).replace(" -turbo 100", " -turbo 100 -loadgame 6") +
                        " -savedir " + QDir::toNativeSeparators(folder));
    ASSERT_EQ(host.itemLists.size(), 1u);
    EXPECT_TRUE(host.itemLists[0].items.value(0).startsWith("MAP03  (slot 6, "));
}

}  // namespace

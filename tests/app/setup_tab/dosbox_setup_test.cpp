// The DOSBox controls of the Setup tab and the settings file's DOSBox section.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "support/form_fixture.h"
#include "support/qstring_print.h"

namespace {

// Adds nothing to FormTest; it gives these tests a suite name of their own.
class DosboxSetupTest : public FormTest {};

TEST_F(DosboxSetupTest, AnOlderSettingsFileStaysAsItIsUntilTheUserChangesSomething) {
    const QByteArray old = "[StartUp]\r\nDefaultGame=nogame\r\n";
    writeIni(old);
    frmd2fe& f = load();
    EXPECT_EQ(f.txtdosbox->text(), "");
    EXPECT_FALSE(f.chkdosboxconf->isChecked());
    // Leaving the box is signalled by hand. Nothing was typed, so no empty [DOSBox] section may be
    // added and the file must match byte for byte.
    emit f.txtdosbox->editingFinished();
    EXPECT_EQ(readFile(iniPath()), old);
}

TEST_F(DosboxSetupTest, TheChosenProgramAndTheTickAreKeptAndShownNextTime) {
    writeIni("[StartUp]\r\nDefaultGame=nogame\r\n");
    frmd2fe& f = load();
    // Queued before the click, because the click takes its answer from this list.
    host.chosenFiles.push_back("/opt/dosbox-staging/dosbox");
    f.btndosbox->click();
    f.chkdosboxconf->setChecked(true);
    EXPECT_EQ(f.txtdosbox->text(), "/opt/dosbox-staging/dosbox");
    EXPECT_EQ(readFile(iniPath()),
              "[StartUp]\r\nDefaultGame=nogame\r\n[DOSBox]\r\n"
              "program=/opt/dosbox-staging/dosbox\r\nusemysettings=1\r\n");

    // A box of blanks only counts as no program and comes back empty, while the tick, stored under
    // its own key, survives. setText alone does not emit editingFinished.
    f.txtdosbox->setText("  ");
    emit f.txtdosbox->editingFinished();
    form.reset();
    frmd2fe& again = load();
    EXPECT_EQ(again.txtdosbox->text(), "");
    EXPECT_TRUE(again.chkdosboxconf->isChecked());
}

TEST_F(DosboxSetupTest, ACancelledChoiceChangesNothing) {
    writeIni("[DOSBox]\r\nprogram=/usr/bin/dosbox\r\n");
    frmd2fe& f = load();
    // An empty name stands for a dialog closed without a choice.
    host.chosenFiles.push_back("");
    f.btndosbox->click();
    EXPECT_EQ(f.txtdosbox->text(), "/usr/bin/dosbox");
    EXPECT_EQ(readFile(iniPath()), "[DOSBox]\r\nprogram=/usr/bin/dosbox\r\n");
}

}  // namespace

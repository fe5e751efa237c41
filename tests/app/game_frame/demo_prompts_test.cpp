#include <QCheckBox>
#include <QRadioButton>

#include "support/form_fixture.h"

namespace {
// Doom2 and Duke3D set up with their folders below the work folder.
class DemoPromptsTest : public FormTest {
  protected:
    QString doom2;
    QString duke3d;

    frmd2fe& loadGames() {
        doom2 = makeDir("DOOM2");
        duke3d = makeDir("DUKE3D");
        writeIni("[doom2]\r\nnameofexe=" + (doom2 + "/doom2.exe").toUtf8() + "\r\ndirofexe=" +
                 doom2.toUtf8() + "\r\n[duke3d]\r\nnameofexe=" + (duke3d + "/duke3d.exe").toUtf8() +
                 "\r\ndirofexe=" + duke3d.toUtf8() + "\r\n");
        return load();
    }

    // Ticks a demo box with the host answering its dialog so.
    void tick(QCheckBox* box, const QString& answer) {
        host.chosenFiles = {answer};
        box->setChecked(true);
        EXPECT_TRUE(host.chosenFiles.empty()) << "no dialog opened";
    }
};
}  // namespace

TEST_F(DemoPromptsTest, ExtraParmsStoreTheAnswerBehindABlank) {
    frmd2fe& f = load();
    host.inputs = {"-nosound -nojoy"};
    f.chkextraparm->setChecked(true);
    EXPECT_EQ(f.state.extra, " -nosound -nojoy");
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].prompt, "Enter additional parms.");
    EXPECT_EQ(host.prompts[0].title, "Tarvolin Front End");

    f.chkextraparm->setChecked(false);
    EXPECT_EQ(f.state.extra, "");

    host.inputs = {""};  // cancelled
    f.chkextraparm->setChecked(true);
    EXPECT_EQ(f.state.extra, " ");
    EXPECT_TRUE(f.chkextraparm->isChecked());
}

TEST_F(DemoPromptsTest, LoadSavegameStoresTheSwitchAndTheSlotAsTyped) {
    frmd2fe& f = load();
    host.inputs = {"3"};
    f.chkload->setChecked(true);
    EXPECT_EQ(f.state.load, " -loadgame 3");
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].prompt, "Please enter the numerical savegame slot.");
    EXPECT_EQ(host.prompts[0].title, "Tarvolin Front End");

    f.chkload->setChecked(false);
    EXPECT_EQ(f.state.load, "");

    // A cancel leaves the switch without a slot for the run buttons to complete.
    host.inputs = {""};
    f.chkload->setChecked(true);
    EXPECT_EQ(f.state.load, " -loadgame ");
    EXPECT_TRUE(f.chkload->isChecked());
}

TEST_F(DemoPromptsTest, PlayDemoNamesTheFileFromTheGameFolder) {
    frmd2fe& f = loadGames();
    f.optdoom2->setChecked(true);
    const struct {
        QString file;
        QString demo;
    } cases[] = {
        {doom2 + "/DEMOS/RUN1.LMP", " -playdemo DEMOS/RUN1 -MAXDEMO 1024 "},
        {doom2 + "/RUN2", " -playdemo RUN2 -MAXDEMO 1024 "},
        {"/elsewhere/run3.lmp", " -playdemo /elsewhere/run3 -MAXDEMO 1024 "},
        {doom2 + "/my demos/run 4.lmp", " -playdemo \"my demos/run 4\" -MAXDEMO 1024 "},
    };
    for (const auto& c : cases) {
        tick(f.chkpdemo, c.file);
        EXPECT_EQ(f.state.demo, c.demo);
        f.chkpdemo->setChecked(false);
        EXPECT_EQ(f.state.demo, "");
    }
    for (const auto& choice : host.fileChoices) {
        EXPECT_FALSE(choice.save);
        EXPECT_EQ(choice.title, "Demo Selection");
    }
}

TEST_F(DemoPromptsTest, RecordDemoUsesTheSyntaxOfTheCurrentGame) {
    frmd2fe& f = loadGames();
    f.optduke->setChecked(true);
    tick(f.chkrdemo, duke3d + "/MYDEMO.DMO");
    EXPECT_EQ(f.state.demo, " /rMYDEMO.dmo ");
    ASSERT_EQ(host.fileChoices.size(), 1u);
    EXPECT_TRUE(host.fileChoices[0].save);
    f.chkrdemo->setChecked(false);

    // Typed without an extension: nothing of the name is lost.
    tick(f.chkrdemo, duke3d + "/MYRUN");
    EXPECT_EQ(f.state.demo, " /rMYRUN.dmo ");

    // A change of game keeps the fragment as it was stored.
    f.optdoom2->setChecked(true);
    EXPECT_EQ(f.state.demo, " /rMYRUN.dmo ");
    f.chkrdemo->setChecked(false);

    tick(f.chkrdemo, doom2 + "/MYRUN.LMP");
    EXPECT_EQ(f.state.demo, " -record MYRUN -MAXDEMO 1024 ");
}

TEST_F(DemoPromptsTest, ACancelledDemoDialogClearsItsBoxAndLetsTheOtherIn) {
    frmd2fe& f = loadGames();
    f.optdoom2->setChecked(true);
    for (QCheckBox* box : {f.chkpdemo, f.chkrdemo}) {
        QCheckBox* other = box == f.chkpdemo ? f.chkrdemo : f.chkpdemo;
        other->setEnabled(false);
        host.fileChoices.clear();
        // The nested run with the box clear opens no second dialog.
        tick(box, "");
        EXPECT_EQ(host.fileChoices.size(), 1u);
        EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(other->isEnabled());
        EXPECT_EQ(f.state.demo, "");
    }
}

TEST_F(DemoPromptsTest, DemoBoxesKeepEachOtherOut) {
    frmd2fe& f = loadGames();
    f.optdoom2->setChecked(true);

    // Play Demo with a file shuts Record Demo out, and clearing it does not let it back in.
    tick(f.chkpdemo, doom2 + "/RUN1.LMP");
    EXPECT_FALSE(f.chkrdemo->isEnabled());
    f.chkpdemo->setChecked(false);
    EXPECT_EQ(f.state.demo, "");
    EXPECT_FALSE(f.chkrdemo->isEnabled());
    EXPECT_TRUE(f.chkpdemo->isEnabled());

    // Only a later tick of Play Demo ending in a cancel does.
    tick(f.chkpdemo, "");
    EXPECT_TRUE(f.chkrdemo->isEnabled());

    // Record Demo shuts Play Demo out likewise; a cancelled tick of it lets Play Demo back.
    tick(f.chkrdemo, doom2 + "/RUN2.LMP");
    EXPECT_FALSE(f.chkpdemo->isEnabled());
    EXPECT_EQ(f.state.demo, " -record RUN2 -MAXDEMO 1024 ");
    f.chkrdemo->setChecked(false);
    EXPECT_EQ(f.state.demo, "");
    EXPECT_FALSE(f.chkpdemo->isEnabled());
    tick(f.chkrdemo, "");
    EXPECT_FALSE(f.chkrdemo->isChecked());
    EXPECT_TRUE(f.chkpdemo->isEnabled());
}

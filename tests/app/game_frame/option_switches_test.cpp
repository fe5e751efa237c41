/*
 * Ticks option boxes on the launcher form and checks the command-line fragment that each stores in
 * the form's LauncherState. Plain switches store fixed text, while file switches first ask the
 * fake host for a file and store the switch with that path. The tables pair a box with its
 * fragment through pointers to members, so one loop body serves several boxes. File switches and
 * the demo box share the form's Common dialog state, so the tests also check that its filter and
 * file name don't leak from one use to the next.
 */
#include <QCheckBox>
#include <QRadioButton>

#include "platform/command_line.h"
#include "support/form_fixture.h"

namespace {
// The filter a file switch leaves behind, with no blank before the bar. The filter found by the
// first demo dialog has one, which lets the last test tell the two apart.
const QString kDemoFilter = "Demos| *.lmp;*.dmo";

class OptionSwitchesTest : public FormTest {
  protected:
    // Duke3D set up, so that the file switches may ask for their file.
    frmd2fe& loadWithDuke3d() {
        writeIni("[duke3d]\r\nnameofexe=/games/duke3d/duke3d.exe\r\ndirofexe=/games/duke3d\r\n");
        frmd2fe& f = load();
        f.optduke->setChecked(true);
        return f;
    }
};

struct PlainSwitch {
    // Members rather than objects, since the form doesn't exist until a test loads it; applied as
    // f.gameFrame.*s.box.
    QCheckBox* GameFrameView::*box;
    QString LauncherState::*fragment;
    const char* ticked;
};

const PlainSwitch kPlainSwitches[] = {
    {&GameFrameView::chkfast, &LauncherState::fast, " -fast"},
    {&GameFrameView::chknomonsters, &LauncherState::nomonsters, " -nomonsters"},
    {&GameFrameView::chkrespawn, &LauncherState::respawn, " -respawn"},
};

struct FileSwitch {
    QCheckBox* GameFrameView::*box;
    QString LauncherState::*fragment;
    const char* filter;
    // Starts with a blank that parts it from the preceding argument; the path follows with no
    // blank between, as in " /x/games/duke3d/user.file".
    const char* switchText;
};

const FileSwitch kFileSwitches[] = {
    {&GameFrameView::chkusecon, &LauncherState::excon, "User CON files | *.con", " /x"},
    {&GameFrameView::chkusegrp, &LauncherState::exgrp, "GRP Files | *.grp", " /g"},
};
}  // namespace

TEST_F(OptionSwitchesTest, PlainSwitchesStoreTheirFragmentWhileTicked) {
    frmd2fe& f = load();
    for (const PlainSwitch& s : kPlainSwitches) {
        QCheckBox* box = f.gameFrame.*s.box;
        QString& fragment = f.state.*s.fragment;
        EXPECT_EQ(fragment, "") << s.ticked;
        box->setChecked(true);
        EXPECT_EQ(fragment, s.ticked);
        box->setChecked(false);
        EXPECT_EQ(fragment, "") << s.ticked;
        // A click toggles the box, so from unticked it must give the same fragment as
        // setChecked(true) did.
        box->click();
        EXPECT_EQ(fragment, s.ticked);
    }
}

TEST_F(OptionSwitchesTest, SoundReachesTheLineOnlyOnceTheUserTicksTheBox) {
    frmd2fe& f = load();
    // Ticked from the start, yet no fragment until the box is changed.
    EXPECT_TRUE(f.chksound->isChecked());
    // Qt signals a toggle only when the state changes, so the handler doesn't run and the fragment
    // stays empty.
    f.chksound->setChecked(true);  // the state it already has: no click
    EXPECT_EQ(f.state.sound, "");
    f.chksound->click();
    EXPECT_FALSE(f.chksound->isChecked());
    EXPECT_EQ(f.state.sound, "");
    f.chksound->click();
    EXPECT_TRUE(f.chksound->isChecked());
    EXPECT_EQ(f.state.sound, " -opl3 -phase");
    f.chksound->click();
    EXPECT_EQ(f.state.sound, "");
}

TEST_F(OptionSwitchesTest, FileSwitchesAskNothingBeforeAGameIsChosen) {
    frmd2fe& f = load();
    for (const FileSwitch& s : kFileSwitches) {
        (f.gameFrame.*s.box)->setChecked(true);
        EXPECT_TRUE((f.gameFrame.*s.box)->isChecked()) << s.filter;
        EXPECT_EQ(f.state.*s.fragment, "") << s.filter;
        // The demo filter is expected even though no dialog was opened.
        EXPECT_EQ(f.Common.Filter, kDemoFilter);
    }
    EXPECT_TRUE(host.fileChoices.empty());
}

TEST_F(OptionSwitchesTest, FileSwitchesStoreTheChosenFileAndPutTheDemoFilterBack) {
    frmd2fe& f = loadWithDuke3d();
    for (const FileSwitch& s : kFileSwitches) {
        QCheckBox* box = f.gameFrame.*s.box;
        // Drops the previous switch's record, so that the count of one below covers this tick
        // alone.
        host.fileChoices.clear();
        // Answers are used up in order: the first tick gets the plain path, the second tick
        // further down gets the one with blanks.
        host.chosenFiles = {"/games/duke3d/user.file", "/games/my duke/user file"};
        box->setChecked(true);
        ASSERT_EQ(host.fileChoices.size(), 1u) << s.filter;
        EXPECT_FALSE(host.fileChoices[0].save);
        EXPECT_EQ(host.fileChoices[0].filter, s.filter);
        EXPECT_EQ(host.fileChoices[0].title, "Demo Selection");
        EXPECT_EQ(f.state.*s.fragment, QString(s.switchText) + "/games/duke3d/user.file");
        EXPECT_EQ(f.Common.Filter, kDemoFilter);

        box->setChecked(false);
        EXPECT_EQ(f.state.*s.fragment, "");
        EXPECT_EQ(f.Common.Filter, kDemoFilter);

        // A path with blanks reaches the game as one argument, right behind the switch.
        box->setChecked(true);
        const QString fragment = f.state.*s.fragment;
        // For /x the split must give two arguments, "duke3d.exe" and "/x/games/my duke/user file";
        // an unprotected blank in the path would give more.
        EXPECT_EQ(splitCommandLine("duke3d.exe" + fragment),
                  QStringList(
                      {"duke3d.exe", QString(s.switchText).trimmed() + "/games/my duke/user file"}))
            << fragment.toStdString();
    }
    // Both stay set side by side.
    EXPECT_FALSE(f.state.excon.isEmpty());
    EXPECT_FALSE(f.state.exgrp.isEmpty());
}

TEST_F(OptionSwitchesTest, ACancelledFileDialogStoresNothingNotEvenAnEarlierDemo) {
    frmd2fe& f = loadWithDuke3d();
    host.chosenFiles = {"/games/duke3d/run1.dmo"};
    f.chkpdemo->setChecked(true);
    // Makes sure an earlier name really is left in the shared dialog state; without it the loop
    // below would prove nothing.
    ASSERT_EQ(f.Common.FileName, "/games/duke3d/run1.dmo");
    for (const FileSwitch& s : kFileSwitches) {
        host.chosenFiles = {""};
        (f.gameFrame.*s.box)->setChecked(true);
        EXPECT_TRUE((f.gameFrame.*s.box)->isChecked()) << s.filter;
        EXPECT_EQ(f.state.*s.fragment, "") << s.filter;
    }
}

TEST_F(OptionSwitchesTest, DemoDialogsUseTheFilterTheyFind) {
    frmd2fe& f = loadWithDuke3d();
    host.chosenFiles = {"", "/games/duke3d/game.con", ""};
    f.chkpdemo->setChecked(true);
    f.chkusecon->setChecked(true);
    // Ticking a box that is already ticked signals nothing, so the third dialog counted below also
    // shows that the empty first answer left this box unticked.
    f.chkpdemo->setChecked(true);
    ASSERT_EQ(host.fileChoices.size(), 3u);
    EXPECT_EQ(host.fileChoices[0].filter, "Demos | *.lmp;*.dmo");
    EXPECT_EQ(host.fileChoices[2].filter, kDemoFilter);
}

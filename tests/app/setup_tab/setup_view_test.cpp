#include "app/setup_tab/setup_view.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include "app/setup_tab/found_list_view.h"
#include "app/setup_tab/game_location_setup.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"
#include "support/fake_host.h"
#include "support/qstring_print.h"
#include "support/recording_window_links.h"

namespace {

// The Setup tab built alone on a bare page, its lists on a folder holding one program.
struct SetupTabAlone {
    QTemporaryDir dir;
    QWidget page;
    SetupView view;
    FakeHost host;
    LauncherState state;
    QStringList timeline;
    RecordingWindowLinks links{timeline};

    SetupTabAlone() {
        QFile program(dir.filePath("chocolate-doom"));
        if (program.open(QIODevice::WriteOnly)) program.write("#!");
        program.close();
        // The list shows programs: files that may be run.
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        state.inifile = dir.filePath("tarvolin.ini");
        buildSetupView(view, &page);
        showSetupFolder(view, dir.path());
        view.File3->setPath(dir.path());
    }
    QString stored(const char* key) {
        return ReadSetting(state.inifile, state.inibuf, "doom2", key, "none");
    }
};

// "Save Current Game" on the tab built alone: without a game or a program it says what is
// missing and stores nothing; with both it stores the program, its folder and drive for the
// chosen game and, with no found line chosen, asks for a restart without choosing the game
// again.
TEST(SetupView, SaveCurrentGameStoresTheChosenProgramOrSaysWhatIsMissing) {
    struct Case {
        const char* name;
        const char* nameofgame;
        bool programPicked;
        QString message;
        bool stored;
    };
    const Case cases[] = {
        {"no game", "", true, "You did not select a game.", false},
        {"no program", "doom2", false, "Please select the game's program in the list first.",
         false},
        {"both", "doom2", true, "You must now restart Tarvolin for settings to take effect.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupTabAlone tab;
        ASSERT_TRUE(tab.dir.isValid());
        ASSERT_EQ(tab.view.File3->count(), 1);
        if (c.programPicked) tab.view.File3->setCurrentRow(0);
        tab.state.nameofgame = c.nameofgame;
        btnsave_Click(tab.view, nullptr, tab.links, tab.host, tab.state);
        EXPECT_EQ(tab.host.messageTexts(), QStringList{c.message});
        EXPECT_TRUE(tab.timeline.isEmpty()) << "no found line chosen, no game chosen again";
        const QString folder = tab.view.Dir2->path();
        EXPECT_EQ(tab.stored("nameofexe"),
                  c.stored ? folder + QDir::separator() + "chocolate-doom" : QString("none"));
        EXPECT_EQ(tab.stored("dirofexe"), c.stored ? folder : QString("none"));
    }
}

// "..." beside the data file box, alone: a cancel leaves the box, a file that is no game data
// is told and left out, game data goes into the box as the user reads paths.
TEST(SetupView, TheDataFileButtonPutsOnlyGameDataInTheBox) {
    SetupTabAlone tab;
    const QString notData = tab.dir.filePath("notes.wad");
    QFile text(notData);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a wad at all");
    text.close();
    const QString data = tab.dir.filePath("DOOM2.WAD");
    QFile wad(data);
    ASSERT_TRUE(wad.open(QIODevice::WriteOnly));
    // A header and a directory of one lump, MAP01, of no bytes.
    QByteArray bytes("IWAD", 4);
    auto le32 = [&bytes](quint32 v) {
        for (int i = 0; i < 4; ++i) bytes.append(char((v >> (8 * i)) & 0xff));
    };
    le32(1);
    le32(12);
    le32(12);
    le32(0);
    bytes.append("MAP01\0\0\0", 8);
    wad.write(bytes);
    wad.close();

    tab.view.txtiwad->setText("kept");
    tab.host.chosenFiles = {QString(), notData, data};
    btniwad_Click(tab.view, tab.host);
    EXPECT_EQ(tab.view.txtiwad->text(), "kept");
    EXPECT_TRUE(tab.host.messages.empty());
    btniwad_Click(tab.view, tab.host);
    EXPECT_EQ(tab.view.txtiwad->text(), "kept");
    ASSERT_EQ(tab.host.messages.size(), 1u);
    EXPECT_TRUE(tab.host.messages[0].text.contains(notData))
        << tab.host.messages[0].text.toStdString();
    btniwad_Click(tab.view, tab.host);
    EXPECT_EQ(tab.view.txtiwad->text(), QDir::toNativeSeparators(data));
    EXPECT_EQ(tab.host.messages.size(), 1u);
}

// Without a found list nothing is offered and no save counts as a found line's.
TEST(SetupView, WithoutAFoundListNothingIsOfferedOrApplied) {
    SetupTabAlone tab;
    offerFoundPrograms(nullptr);
    tab.state.nameofgame = "doom2";
    EXPECT_FALSE(applyFoundChoice(nullptr, tab.dir.filePath("chocolate-doom"), tab.links, tab.host,
                                  tab.state));
    EXPECT_TRUE(tab.timeline.isEmpty());
    EXPECT_TRUE(tab.host.messages.empty());
}

}  // namespace

#include "app/game_frame/game_frame_view.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>
#include <optional>

#include "app/game_frame/game_selection.h"
#include "games/game_table.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"
#include "support/fake_host.h"
#include "support/qstring_print.h"
#include "support/recording_window_links.h"

namespace {

// The three frames built alone, in bare group boxes.
struct BuiltAlone {
    QWidget owner;
    QGroupBox fammonsters{&owner};
    QGroupBox frame6{&owner};
    QGroupBox fammisc{&owner};
    GameFrameView view;

    BuiltAlone() {
        buildGameOptions(view, &fammonsters);
        buildGameFrame(view, &frame6, &owner);
        buildOtherOptions(view, &fammisc);
    }
};

// Choosing a game in the frame built alone: its profile goes from the settings file into the
// state and its program into the program box, and the rest of the window is asked to show
// the data file and fit itself to the game. A game without a stored program asks first:
// "Yes" asks for the Setup tab, "No" leaves no game chosen at all, the buttons' group still
// exclusive afterwards.
TEST(GameFrameView, ChoosingAGameReadsItsProfileAndAsksTheWindowToFit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("tarvolin.ini");
    const std::pair<const char*, const char*> doom2[] = {
        {"nameofexe", "/games/doom2/chocolate-doom"},
        {"dirofexe", "/games/doom2"},
        {"driveofexe", "/"},
        {"diroflevels", "/games/levels"},
        {"iwad", "/games/doom2/DOOM2.WAD"},
    };
    for (const auto& [key, value] : doom2) ASSERT_TRUE(WriteSetting(ini, "doom2", key, value));

    struct Case {
        const char* section;
        std::optional<Answer> answer;  // to "Config now?", for a game without a program
        const char* gameexe;
        QStringList links;
        bool staysChosen;
    };
    const Case cases[] = {
        {"doom2",
         std::nullopt,
         "/games/doom2/chocolate-doom",
         {"Links showDataFile /games/doom2/DOOM2.WAD", "Links fitToGame doom2 /games/levels"},
         true},
        {"duke3d", Answer::Yes, "nogame", {"Links showDataFile ", "Links offerSetup"}, true},
        {"duke3d", Answer::No, "nogame", {"Links showDataFile "}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        BuiltAlone frame;
        const GameProfile& game = *gameBySection(c.section);
        QRadioButton* option = gameOption(frame.view, game);
        ASSERT_TRUE(option);
        EXPECT_EQ(option->objectName(), game.option);
        option->setChecked(true);

        FakeHost host;
        if (c.answer) host.answers.push_back(*c.answer);
        LauncherState state;
        state.inifile = ini;
        QStringList timeline;
        RecordingWindowLinks links(timeline);
        SelectGame(frame.view, game, links, host, state);

        EXPECT_EQ(state.nameofgame, c.section);
        EXPECT_EQ(state.gametype, game.kind);
        EXPECT_EQ(state.gameexe, c.gameexe);
        EXPECT_EQ(timeline, c.links);
        EXPECT_EQ(host.messages.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(host.messages[0].text, "You don't have that game! Config now?");
        }
        EXPECT_EQ(option->isChecked(), c.staysChosen);
        EXPECT_TRUE(frame.view.gameButtons->exclusive());
        // The program box shows a stored program only.
        EXPECT_EQ(frame.view.txtexe->text(), c.answer ? QString() : QString(c.gameexe));
    }
}

}  // namespace

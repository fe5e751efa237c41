#include "app/command_line_row.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "app/command_line_view.h"
#include "shared/launcher_state.h"
#include "support/qstring_print.h"
#include "support/recording_window_links.h"

namespace {

// The command-line row with its own controls, shown from what the window reports.
struct RowAlone {
    QLineEdit line;
    QPushButton copy;
    QAction copyItem{nullptr};
    CommandLineRow row{.txtcmdline = &line, .btncopycmd = &copy, .mnucopycmd = &copyItem};
    QStringList timeline;
    RecordingWindowLinks links{timeline};
    LauncherState state;
};

// An empty line says why it is empty, naming the game by its option button's caption, and
// the copy controls are off.
TEST(CommandLineRowAlone, AnEmptyLineSaysWhyAndCanNotBeCopied) {
    struct Case {
        const char* name;
        const char* nameofgame;
        const char* gameexe;
        bool multiplayer;
        QString note;
    };
    const Case cases[] = {
        {"no game", "", "", false, "Choose a game to see the command line it starts"},
        {"not set up", "heretic", "nogame", false,
         "Caption of heretic is not set up: pick its program on the Setup tab and save it"},
        {"not set up, network", "heretic", "nogame", true,
         "Caption of heretic is not set up: pick its program on the Setup tab and save it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowAlone r;
        r.state.nameofgame = c.nameofgame;
        r.state.gameexe = c.gameexe;
        r.links.multiplayerShown = c.multiplayer;
        r.copy.setEnabled(true);
        r.copyItem.setEnabled(true);
        showPlannedLine(r.row, r.links, r.state);
        EXPECT_EQ(r.line.text(), QString());
        EXPECT_EQ(r.line.placeholderText(), c.note);
        EXPECT_FALSE(r.copy.isEnabled());
        EXPECT_FALSE(r.copyItem.isEnabled());
    }
}

// While runs go on the line waits, however many there are; it is worked out once the last
// ends.
TEST(CommandLineRowAlone, TheLineWaitsForTheLastRunsEnd) {
    RowAlone r;
    r.copy.setEnabled(true);
    {
        const HeldCommandLine outer(r.row, r.links, r.state);
        {
            const HeldCommandLine inner(r.row, r.links, r.state);
            showPlannedLine(r.row, r.links, r.state);
        }
        EXPECT_EQ(r.row.held, 1);
        // A change while the outer run still goes on.
        showPlannedLine(r.row, r.links, r.state);
        EXPECT_EQ(r.line.placeholderText(), QString());
        EXPECT_TRUE(r.copy.isEnabled());
    }
    EXPECT_EQ(r.row.held, 0);
    EXPECT_EQ(r.line.placeholderText(), "Choose a game to see the command line it starts");
    EXPECT_FALSE(r.copy.isEnabled());
}

}  // namespace

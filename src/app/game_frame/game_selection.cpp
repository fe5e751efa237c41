/*
 * Switches the launcher to one game: its settings are read into the shared state, its data file is
 * shown, and the window is fitted to it. A game without a stored program branches off to the
 * set-up question, and both answers return before the program box is filled and fitToGame is
 * called.
 */
#include "app/game_frame/game_selection.h"

#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

#include "app/game_frame/game_frame_view.h"
#include "app/window_links.h"
#include "games/game_table.h"
#include "platform/host.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {
// "No" leaves no game chosen at all, which an exclusive group does not allow by itself.
void unselect(QButtonGroup* group, QRadioButton* option) {
    group->setExclusive(false);
    const bool blocked = option->blockSignals(true);
    // Once cleared, the button can toggle on again, so a later click on the same game asks anew.
    option->setChecked(false);
    option->blockSignals(blocked);
    group->setExclusive(true);
}
}  // namespace

void SelectGame(GameFrameView& view, const GameProfile& game, WindowLinks& window, Host& host,
                LauncherState& state) {
    LauncherState& s = state;
    s.nameofgame = game.section;
    s.gametype = game.kind;
    // The section name must be set before these reads, which look it up; the default "nogame"
    // marks a missing program and is tested below.
    s.gameexe = ReadSetting(s.inifile, s.inibuf, s.nameofgame, "nameofexe", "nogame");
    s.gamedir = ReadSetting(s.inifile, s.inibuf, s.nameofgame, "dirofexe", "");
    s.gamedrive = ReadSetting(s.inifile, s.inibuf, s.nameofgame, "driveofexe", "");
    const QString levelFolder = ReadSetting(s.inifile, s.inibuf, s.nameofgame, "diroflevels", "");
    s.iwad = ReadSetting(s.inifile, s.inibuf, s.nameofgame, "iwad", "");
    // Before the set-up offer, which may fill the box with the data file it chooses.
    window.showDataFile(QDir::toNativeSeparators(s.iwad));

    if (s.gameexe == "nogame") {
        if (host.MessageBox("You don't have that game! Config now?", Buttons::YesNo, "Tarvolin") ==
            Answer::Yes)
            window.offerSetup();
        else
            unselect(view.gameButtons, gameOption(view, game));
        return;
    }
    view.txtexe->setText(s.gameexe);
    window.fitToGame(game, levelFolder);
}

/*
 * Copies what the window's controls show into plain structs, from which the runs and the
 * command-line view are built. networkRun starts from selection, which takes the level list's
 * choice, and adds the multiplayer profile and the endpoint boxes to it.
 */
#include "app/run_readers.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/game_frame/game_frame_view.h"
#include "app/level_tab/level_browser.h"
#include "app/level_tab/level_view.h"
#include "app/level_tab/map_chooser.h"
#include "app/multiplayer_tab/multiplayer_view.h"
#include "app/multiplayer_tab/player_profile.h"
#include "platform/file_list.h"
#include "sets/load_order.h"

LevelSelection listedChoice(const LevelView& levels) { return levelChoice(levels); }

QString chosenMap(const MapChooser* choice) {
    // A disabled drop-down counts as showing no map, even if it still holds a text.
    if (!choice || !choice->cbomap->isEnabled()) return {};
    return choice->cbomap->currentText();
}

RunSelection selection(const LevelView& levels, const GameFrameView& game,
                       const std::optional<LoadOrder>& order) {
    const LevelSelection listed = levelChoice(levels);
    // Without an order held, the files stay as the list gives them. The listed count is that of
    // File1's rows, not of the files chosen.
    return {.levels = order ? inLoadOrder(listed, *order) : listed,
            .listed = levels.File1->count(),
            .extraWads = levels.txtextrawads->text(),
            .boxes = {.exe = game.txtexe->text(),
                      .skill = game.txtskill->text(),
                      .warp = game.txtwarp->text(),
                      .level = game.txtlevel->text(),
                      .turbo = game.txtturbo->text()}};
}

EndpointTexts endpointTexts(const MultiplayerView& view) {
    return {.address = view.txtaddress->text(), .port = view.txtport->text()};
}

NetworkRun networkRun(const LevelView& levels, const GameFrameView& game,
                      const std::optional<LoadOrder>& order, const MultiplayerView& multiplayer) {
    return {.selection = selection(levels, game, order),
            .profile = shownProfile(multiplayer),
            .endpoint = endpointTexts(multiplayer)};
}

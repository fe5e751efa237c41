#include "app/run_readers.h"

#include <QLineEdit>

#include "app/game_frame/game_frame_view.h"
#include "app/level_tab/level_browser.h"
#include "app/level_tab/level_view.h"
#include "app/multiplayer_tab/multiplayer_view.h"
#include "app/multiplayer_tab/player_profile.h"
#include "platform/file_list.h"

RunSelection selection(const LevelView& levels, const GameFrameView& game) {
    return {.levels = levelChoice(levels),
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
                      const MultiplayerView& multiplayer) {
    return {.selection = selection(levels, game),
            .profile = shownProfile(multiplayer),
            .endpoint = endpointTexts(multiplayer)};
}

#include "app/run_readers.h"

#include <QLineEdit>

#include "app/frmd2fe.h"
#include "app/level_tab/level_browser.h"
#include "app/multiplayer_tab/player_profile.h"
#include "platform/file_list.h"

RunSelection selection(const frmd2fe& form) {
    return {.levels = levelChoice(form.levelView),
            .listed = form.File1->count(),
            .extraWads = form.txtextrawads->text(),
            .boxes = {.exe = form.txtexe->text(),
                      .skill = form.txtskill->text(),
                      .warp = form.txtwarp->text(),
                      .level = form.txtlevel->text(),
                      .turbo = form.txtturbo->text()}};
}

EndpointTexts endpointTexts(const frmd2fe& form) {
    return {.address = form.txtaddress->text(), .port = form.txtport->text()};
}

NetworkRun networkRun(const frmd2fe& form) {
    return {.selection = selection(form),
            .profile = shownProfile(form.multiplayerTab()),
            .endpoint = endpointTexts(form)};
}

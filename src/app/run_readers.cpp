#include "app/run_readers.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "app/level_tab/level_browser.h"
#include "app/level_tab/map_chooser.h"
#include "app/multiplayer_tab/player_profile.h"
#include "platform/file_list.h"
#include "sets/load_order.h"

LevelSelection listedChoice(const frmd2fe& form) { return levelChoice(form.levelView); }

QString chosenMap(const frmd2fe& form) {
    if (!form.mapChoice || !form.mapChoice->cbomap->isEnabled()) return {};
    return form.mapChoice->cbomap->currentText();
}

RunSelection selection(const frmd2fe& form) {
    const LevelSelection listed = levelChoice(form.levelView);
    const std::optional<LoadOrder>& order = form.playSetsView.heldOrder;
    return {.levels = order ? inLoadOrder(listed, *order) : listed,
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

#include <QLineEdit>

#include "app/frmd2fe.h"
#include "app/game_frame/game_selection.h"
#include "app/level_tab/level_browser.h"
#include "app/setup_tab/found_list_view.h"
#include "app/setup_tab/game_location_setup.h"
#include "platform/file_list.h"

void frmd2fe::chooseGame(const GameProfile& game) { SelectGame(*this, game); }

void frmd2fe::offerFoundPrograms() { ::offerFoundPrograms(*this); }

bool frmd2fe::showLevelFolder(const QString& folder) {
    return ::showLevelFolder(levelView, host, folder);
}

EngineSearch& frmd2fe::engineSearch() { return foundList->search(); }

bool frmd2fe::setUpGameWith(const QString& program, const QString& dataFile) {
    if (!setUpFoundLine(setupTab(), state, host, program, dataFile)) return false;
    // What choosing the game again shows of its program, without moving the level lists.
    txtexe->setText(state.gameexe);
    fileresponse->setPath(state.gamedir);
    return true;
}

// Building a tab changes nothing a reader of the window sees, so a const window builds it too,
// as its controls' names (OnTab) do.
MultiplayerView& frmd2fe::multiplayerTab() const {
    const_cast<frmd2fe*>(this)->ensureTab(kMultiplayerTab);
    return const_cast<MultiplayerView&>(multiplayerView);
}

SetupView& frmd2fe::setupTab() const {
    const_cast<frmd2fe*>(this)->ensureTab(kSetupTab);
    return const_cast<SetupView&>(setupView);
}

AboutView& frmd2fe::aboutTab() const {
    const_cast<frmd2fe*>(this)->ensureTab(kAboutTab);
    return const_cast<AboutView&>(aboutView);
}

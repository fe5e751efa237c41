#include "app/frmd2fe.h"
#include "app/game_frame/game_selection.h"
#include "app/level_tab/level_browser.h"
#include "app/setup_tab/found_list_view.h"

void frmd2fe::chooseGame(const GameProfile& game) { SelectGame(*this, game); }

void frmd2fe::offerFoundPrograms() { ::offerFoundPrograms(*this); }

bool frmd2fe::showLevelFolder(const QString& folder) {
    return ::showLevelFolder(levelView, host, folder);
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

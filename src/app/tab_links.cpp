#include "app/frmd2fe.h"
#include "app/game_frame/game_selection.h"
#include "app/level_tab/level_browser.h"
#include "app/setup_tab/found_list_view.h"

void frmd2fe::chooseGame(const GameProfile& game) { SelectGame(*this, game); }

void frmd2fe::offerFoundPrograms() { ::offerFoundPrograms(*this); }

bool frmd2fe::showLevelFolder(const QString& folder) { return ::showLevelFolder(*this, folder); }

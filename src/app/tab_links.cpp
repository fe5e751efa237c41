#include "app/found_list_view.h"
#include "app/frmd2fe.h"
#include "app/game_selection.h"
#include "app/level_browser.h"

void frmd2fe::chooseGame(const GameProfile& game) { SelectGame(*this, game); }

void frmd2fe::offerFoundPrograms() { ::offerFoundPrograms(*this); }

bool frmd2fe::showLevelFolder(const QString& folder) { return ::showLevelFolder(*this, folder); }

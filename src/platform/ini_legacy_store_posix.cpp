/*
 * Makes the INI file at the default path the user's store.
 */
#include "platform/ini_legacy_store.h"

std::unique_ptr<LegacyStore> makeUserLegacyStore() {
    return std::make_unique<IniLegacyStore>(IniLegacyStore::defaultPath());
}

#include "settings/legacy_cleanup.h"

#include <QStringList>

#include "platform/host.h"
#include "platform/legacy_store.h"

namespace {
const QString kNoValue = QStringLiteral("nogame");

// The old versions kept one section per game, each found by its program key.
const char* const kGameSections[] = {"doom", "doom2", "heretic", "hexen", "duke3d", "blood", "sw"};
// And two loose keys in "location", which may share the section with keys of other programs.
const char* const kLocationKeys[] = {"defdir", "dehacked"};

bool holdsValue(LegacyStore& store, const QString& section, const QString& key) {
    return store.read(section, key, kNoValue) != kNoValue;
}
}  // namespace

void clearLegacySettings(Host& host, LegacyStore& store) {
    if (host.MessageBox("This will remove ALL settings that Tarvolin put in your registry from "
                        "version 1.0 to 3.0. Are you sure?",
                        Buttons::YesNo, "Tarvolin") != Answer::Yes)
        return;

    // A refused delete does not stop the rest; the user hears once what is left behind.
    QStringList refused;
    QString reason;
    for (const char* section : kGameSections) {
        if (holdsValue(store, section, "nameofexe") && !store.deleteSection(section, &reason))
            refused << QStringLiteral("the section %1: %2").arg(section, reason);
    }
    for (const char* key : kLocationKeys) {
        if (holdsValue(store, "location", key) && !store.deleteKey("location", key, &reason))
            refused << QStringLiteral("the key %1 of the section location: %2").arg(key, reason);
    }
    if (!refused.isEmpty())
        host.MessageBox("These old settings could not be removed:\n" + refused.join('\n'),
                        Buttons::Ok, "Tarvolin");
    host.MessageBox("Done.", Buttons::Ok, "Tarvolin");
}

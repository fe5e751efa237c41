/*
 * Loads the two network texts from the settings file and stores them back, one key at a time.
 * Reading and saving use the same defaults, so a key missing from the file compares equal to an
 * untouched box.
 */
#include "multiplayer/endpoint_setting.h"

#include <utility>

#include "settings/settings_file.h"

namespace {
const QString kSection = QStringLiteral("Network");
}  // namespace

EndpointTexts storedEndpoint(const QString& inifile, QString& inibuf) {
    return {.address = ReadSetting(inifile, inibuf, kSection, QStringLiteral("Address"), QString()),
            .port = ReadSetting(inifile, inibuf, kSection, QStringLiteral("Port"),
                                QString::number(kDefaultNetworkPort))};
}

bool saveEndpoint(const QString& inifile, QString& inibuf, const EndpointTexts& texts,
                  QString* reason) {
    // Only what the user changed is written: a settings file that never had the section keeps
    // not having it.
    const std::pair<QString, QString> boxes[] = {{QStringLiteral("Address"), texts.address},
                                                 {QStringLiteral("Port"), texts.port}};
    const QString defaults[] = {QString(), QString::number(kDefaultNetworkPort)};
    for (int i = 0; i < 2; ++i) {
        const auto& [key, value] = boxes[i];
        if (ReadSetting(inifile, inibuf, kSection, key, defaults[i]) == value) continue;
        // The address is handled before the port, so when the port can't be written a changed
        // address is already in the file.
        if (!WriteSetting(inifile, kSection, key, value, reason)) return false;
    }
    return true;
}

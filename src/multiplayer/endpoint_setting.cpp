#include "multiplayer/endpoint_setting.h"

#include <utility>

#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {
const QString kSection = QStringLiteral("Network");
}  // namespace

EndpointTexts storedEndpoint(LauncherState& s) {
    return {.address = ReadSetting(s, kSection, QStringLiteral("Address"), QString()),
            .port = ReadSetting(s, kSection, QStringLiteral("Port"),
                                QString::number(kDefaultNetworkPort))};
}

bool saveEndpoint(LauncherState& s, const EndpointTexts& texts, QString* reason) {
    // Only what the user changed is written: a settings file that never had the section keeps
    // not having it.
    const std::pair<QString, QString> boxes[] = {{QStringLiteral("Address"), texts.address},
                                                 {QStringLiteral("Port"), texts.port}};
    const QString defaults[] = {QString(), QString::number(kDefaultNetworkPort)};
    for (int i = 0; i < 2; ++i) {
        const auto& [key, value] = boxes[i];
        if (ReadSetting(s, kSection, key, defaults[i]) == value) continue;
        if (!WriteSetting(s.inifile, kSection, key, value, reason)) return false;
    }
    return true;
}

/*
 * Checks the texts of the Address and Port boxes and keeps them in the launcher's settings.
 * parseNetworkEndpoint gives a trimmed host and a numeric port, or an error text quoting what was
 * typed. Loading and saving do no such check: they pass the texts as they are, so a stored
 * endpoint still has to be parsed before use.
 */
#include "multiplayer/network_endpoint.h"

#include <QList>
#include <algorithm>

#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {
const QString kSection = QStringLiteral("Network");

bool isHostNameLabel(QStringView label) {
    // The empty test must stay first, because front and back need at least one character.
    if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
        return false;
    for (QChar c : label)
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-'))
            return false;
    return true;
}

bool isIpv6Literal(QStringView text) {
    // The colon is required: "face" is made of hex digits alone, yet goes on to be judged as a
    // host name.
    if (!text.contains(u':') || text.size() > 45) return false;
    for (QChar c : text)
        if (!(c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == u':' ||
              c == u'.'))
            return false;
    return true;
}

// Host names and IPv4 addresses are dot-separated labels of letters, digits and hyphens; the
// address reaches other programs' settings and command lines, so nothing else gets through.
bool isHostAddress(const QString& text) {
    if (isIpv6Literal(text)) return true;
    if (text.size() > 253) return false;
    // The split keeps empty parts, so "a..b" and a name ending in a dot are refused through their
    // empty label.
    for (QStringView label : QStringView(text).split(u'.'))
        if (!isHostNameLabel(label)) return false;
    return true;
}
}  // namespace

std::optional<NetworkEndpoint> parseNetworkEndpoint(const QString& address, const QString& port,
                                                    QString* error) {
    const QString host = address.trimmed();
    // An empty host is let through on purpose: it means hosting on this computer.
    if (!host.isEmpty() && !isHostAddress(host)) {
        *error = QStringLiteral(
                     "The address \"%1\" is not a host name or an IP address. Leave "
                     "the Address box empty to host the game on this computer.")
                     .arg(address);
        return std::nullopt;
    }
    bool number = false;
    const QString digits = port.trimmed();
    const int value = digits.toInt(&number);
    // toInt also accepts a sign, so "+5000" would convert; this test turns it down. A number too
    // large for int is caught by the number flag instead.
    const bool plainDigits =
        !digits.isEmpty() &&
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!number || !plainDigits || value < 1024 || value > 65535) {
        *error = QStringLiteral("The port \"%1\" is not a number from 1024 to 65535.").arg(port);
        return std::nullopt;
    }
    return NetworkEndpoint{host, value};
}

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
        // A missing key reads as its default, so a box still showing the default is not written.
        if (ReadSetting(s, kSection, key, defaults[i]) == value) continue;
        // The first failure ends the loop; a changed address may by then have been saved without
        // the port.
        if (!WriteSetting(s.inifile, kSection, key, value, reason)) return false;
    }
    return true;
}

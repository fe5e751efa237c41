#include "platform/network_endpoint.h"

#include <QList>
#include <algorithm>

namespace {
bool isHostNameLabel(QStringView label) {
    if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
        return false;
    for (QChar c : label)
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-'))
            return false;
    return true;
}

bool isHexGroup(QStringView group) {
    if (group.isEmpty() || group.size() > 4) return false;
    for (QChar c : group)
        if (!(c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return false;
    return true;
}

bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Four numbers from 0 to 255. A leading zero is refused: the C library reads "010" as octal,
// which would reach another host than the one the user means.
bool isIpv4Address(QStringView text) {
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4) return false;
    for (QStringView part : parts)
        if (!allDigits(part) || part.size() > 3 || (part.size() > 1 && part.front() == u'0') ||
            part.toInt() > 255)
            return false;
    return true;
}

// Groups of up to four hexadecimal digits parted by colons: eight of them, or fewer with one
// "::" standing for the rest; the last two may be written as an IPv4 address.
bool isIpv6Address(QStringView text) {
    if (text.size() > 45 || !text.contains(u':')) return false;
    const qsizetype gap = text.indexOf(QStringLiteral("::"));
    if (gap >= 0 && text.indexOf(QStringLiteral("::"), gap + 1) >= 0) return false;
    int groups = 0;
    const auto countGroups = [&groups](QStringView side, bool mayEndInIpv4) {
        if (side.isEmpty()) return true;
        const QList<QStringView> parts = side.split(u':');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (mayEndInIpv4 && i == parts.size() - 1 && isIpv4Address(parts[i])) {
                groups += 2;
            } else if (isHexGroup(parts[i])) {
                ++groups;
            } else {
                return false;
            }
        }
        return true;
    };
    if (gap < 0) return countGroups(text, true) && groups == 8;
    return countGroups(text.left(gap), false) && countGroups(text.mid(gap + 2), true) &&
           groups <= 7;
}

// All of it digits and dots: the user means an IPv4 address, not a host name.
bool looksLikeIpv4(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; });
}

// Host names are dot-separated labels of letters, digits and hyphens; the address reaches
// other programs' settings and command lines, so nothing else gets through.
bool isHostName(const QString& text) {
    if (text.size() > 253) return false;
    for (QStringView label : QStringView(text).split(u'.'))
        if (!isHostNameLabel(label)) return false;
    return true;
}

QString addressRefusal(const QString& typed, const QString& why) {
    return QStringLiteral(
               "The address \"%1\" is not %2. Leave the Address box empty to host "
               "the game on this computer.")
        .arg(typed, why);
}

// The host as the user gave it, with the brackets an IPv6 address is often written in taken
// off; empty after telling why in *error when it is none.
std::optional<QString> checkedHost(const QString& typed, QString* error) {
    QString host = typed.trimmed();
    if (host.startsWith(u'[') && host.endsWith(u']') && host.contains(u':'))
        host = host.mid(1, host.size() - 2);
    if (host.isEmpty() || isIpv6Address(host)) return host;
    if (looksLikeIpv4(host)) {
        if (isIpv4Address(host)) return host;
        *error = addressRefusal(typed, QStringLiteral("an IPv4 address: four numbers from 0 to "
                                                      "255 parted by dots, such as 192.168.1.20"));
        return std::nullopt;
    }
    if (isHostName(host)) return host;
    *error = addressRefusal(typed, QStringLiteral("a host name or an IP address"));
    return std::nullopt;
}
}  // namespace

std::optional<NetworkEndpoint> parseNetworkEndpoint(const QString& address, const QString& port,
                                                    QString* error) {
    const std::optional<QString> host = checkedHost(address, error);
    if (!host) return std::nullopt;
    bool number = false;
    const QString digits = port.trimmed();
    const int value = digits.toInt(&number);
    const bool plainDigits =
        !digits.isEmpty() &&
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!number || !plainDigits || value < 1024 || value > 65535) {
        *error = QStringLiteral("The port \"%1\" is not a number from 1024 to 65535.").arg(port);
        return std::nullopt;
    }
    return NetworkEndpoint{*host, value};
}

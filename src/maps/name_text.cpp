#include "maps/name_text.h"

#include <QStringDecoder>
#include <algorithm>

namespace {
// Code page 437 from 0x80 up.
constexpr char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

QString fromCp437(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const uchar u = uchar(c);
        out.append(u < 0x80 ? QChar(u) : QChar(kCp437High[u - 0x80]));
    }
    return out;
}
}  // namespace

QString mapNameText(QByteArrayView bytes) {
    // Most names are plain ASCII, which reads the same either way.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return fromCp437(bytes);
}

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Where the name proper starts behind a marker of its own: "level 7:", "MAP07:", "E1M1:",
// "C1M1:" (letters, digits, maybe a letter and digits again, then a colon). A word without
// digits ("Hell: ...") is part of the name; 0 when there is no such marker.
qsizetype behindOwnMarker(QStringView name) {
    qsizetype i = 0;
    auto digits = [&] {
        const qsizetype from = i;
        while (i < name.size() && isDigit(name[i])) ++i;
        return i > from;
    };
    if (name.startsWith(QLatin1String("level "), Qt::CaseInsensitive)) {
        i = 6;
        while (i < name.size() && name[i] == u' ') ++i;
        if (!digits()) return 0;
    } else {
        while (i < name.size() && i < 4 && isLetter(name[i])) ++i;
        if (!digits()) return 0;
        if (i < name.size() && isLetter(name[i])) {
            ++i;
            if (!digits()) return 0;
        }
    }
    while (i < name.size() && name[i] == u' ') ++i;
    return i < name.size() && name[i] == u':' ? i + 1 : 0;
}
}  // namespace

QString visibleText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            out += QChar(char16_t(0x2400 + u));  // the control's own picture: ␛, ␇, ␊ ...
        else if (u == 0x7F)
            out += QChar(char16_t(0x2421));  // ␡
        else if (u == 0x85 || u == 0x2028 || u == 0x2029)
            out += QChar(char16_t(0x2424));  // ␤ for the other line breaks
        else if ((u >= 0x80 && u <= 0x9F) || u == 0x061C || u == 0x200E || u == 0x200F ||
                 (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            continue;  // C1 controls and the direction marks, embeddings, overrides, isolates
        else
            out += c;
    }
    return out;
}

QString mapLineText(QByteArrayView marker, const QString& name) {
    const QStringView trimmed = QStringView(name).trimmed();
    const QString rest = visibleText(trimmed.sliced(behindOwnMarker(trimmed))).trimmed();
    QString line = visibleText(QString::fromLatin1(marker));
    if (!rest.isEmpty()) {
        line.reserve(line.size() + 2 + rest.size());
        line += QLatin1String(": ");
        line += rest;
    }
    return line;
}

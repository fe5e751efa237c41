/*
 * Converts file names between bytes and text so that decoding can be undone exactly. pathText
 * turns valid UTF-8 into characters and each other byte into a lone low surrogate; pathBytes
 * reverses this, and hasEscapedBytes and shownPath look for the same surrogates. Code that reads
 * such text has to step over proper surrogate pairs first, because the second half of a pair can
 * lie in the escape range: U+1F480 is D83D DC80.
 */
#include "platform/path_text.h"

#include <QDir>

namespace {
constexpr char16_t kEscapeBase = 0xDC00;
// The range stands for the bytes 0x80 to 0xFF; a byte below 0x80 is a character of its own and
// needs no escape.
constexpr char16_t kFirstEscape = 0xDC80, kLastEscape = 0xDCFF;

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence that starts at b[i] (its lead byte is 0x80 or more),
// or 0 when the bytes there are not one: overlong forms, encoded surrogates and values
// beyond U+10FFFF are not valid.
qsizetype sequenceLength(QByteArrayView b, qsizetype i) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(b[i + k]); };
    const unsigned char lead = at(0);
    qsizetype n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 could only begin overlong forms of ASCII, so the two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would encode a
        // surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
        // U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the name is refused before
    // at(1) reads past it.
    if (i + n > b.size() || at(1) < low || at(1) > high) return 0;
    for (qsizetype k = 2; k < n; ++k)
        if (!continuation(at(k))) return 0;
    return n;
}

char32_t decodeSequence(QByteArrayView b, qsizetype i, qsizetype n) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(b[i + k]); };
    // The mask keeps the payload bits of the lead: for n = 2 it is 0xFF >> 3 = 0x1F. C3 A9 gives
    // 3, then (3 << 6) | 0x29 = U+00E9.
    char32_t c = at(0) & (0xFF >> (n + 1));
    for (qsizetype k = 1; k < n; ++k) c = (c << 6) | (at(k) & 0x3F);
    return c;
}

void appendUtf8(QByteArray* out, char32_t c) {
    if (c < 0x80) {
        out->append(static_cast<char>(c));
    } else if (c < 0x800) {
        out->append(static_cast<char>(0xC0 | (c >> 6)));
        out->append(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->append(static_cast<char>(0xE0 | (c >> 12)));
        out->append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->append(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out->append(static_cast<char>(0xF0 | (c >> 18)));
        out->append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out->append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->append(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool isEscape(char16_t u) { return u >= kFirstEscape && u <= kLastEscape; }
}  // namespace

QString pathText(QByteArrayView b) {
    // Nearly every name is valid UTF-8, which Qt decodes fastest and the same way, except that
    // Qt drops a byte-order mark at the start, which in a name is a character like any other.
    if (b.isValidUtf8() && !b.startsWith("\xef\xbb\xbf")) return QString::fromUtf8(b);
    QString text;
    text.reserve(b.size());
    qsizetype i = 0;
    while (i < b.size()) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c < 0x80) {
            text.append(QChar(c));
            ++i;
            continue;
        }
        const qsizetype n = sequenceLength(b, i);
        if (n == 0) {
            // Only this one byte is escaped and the next is tried afresh, so in "caf\xe9.wad" E9
            // becomes U+DCE9 and the dot stays a dot.
            text.append(QChar(static_cast<char16_t>(kEscapeBase + c)));
            ++i;
            continue;
        }
        const char32_t ucs = decodeSequence(b, i, n);
        if (QChar::requiresSurrogates(ucs)) {
            text.append(QChar(QChar::highSurrogate(ucs)));
            text.append(QChar(QChar::lowSurrogate(ucs)));
        } else {
            text.append(QChar(static_cast<char16_t>(ucs)));
        }
        i += n;
    }
    return text;
}

bool pathBytes(const QString& text, QByteArray* bytes) {
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        // The system reads a path up to the first NUL, so it would see a shorter name.
        if (u == 0) return false;
        // This test comes before the one for escapes, or the low half of a pair could be written
        // as a raw byte.
        if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            appendUtf8(&out, QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else if (isEscape(u)) {
            out.append(static_cast<char>(u - kEscapeBase));
        } else if (QChar::isSurrogate(u)) {
            return false;
        } else {
            appendUtf8(&out, u);
        }
    }
    *bytes = std::move(out);
    return true;
}

bool hasEscapedBytes(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (isEscape(u))
            return true;
    }
    return false;
}

QString shownPath(const QString& text) {
    if (!hasEscapedBytes(text)) return text;
    QString shown = text;
    // Each replacement is one unit for one unit, so the length and the indexes hold.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t u = shown[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < shown.size() && shown[i + 1].isLowSurrogate())
            ++i;
        else if (isEscape(u))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString unrepresentableReason() {
    return QStringLiteral("the name holds characters that no file name can hold");
}

QString absoluteFolderPath(const QString& path) {
    // An empty path stays empty instead of turning into the current folder.
    if (path.isEmpty()) return {};
    const QString absolute = QDir::isAbsolutePath(path)
                                 ? path
                                 : QDir::fromNativeSeparators(currentFolderPath()) + u'/' + path;
    // cleanPath works on forward slashes, hence the conversion before and after it. In /home/a,
    // "../b" becomes /home/a/../b and then /home/b.
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(absolute)));
}

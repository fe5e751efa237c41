#include "platform/profile_lines.h"
#include "settings/profile_file.h"

namespace {

using profile::Line;
using profile::LineKind;

// The caller's buffer holds 255 bytes with the terminating zero.
constexpr qsizetype kMaxValue = 254;

// Settings are UTF-8 text here; a cut inside a character would leave a broken one at the end,
// so a character that does not fit whole is left out.
qsizetype utf8SafeCut(QByteArrayView text, qsizetype at) {
    qsizetype lead = at - 1;
    while (lead > at - 4 && lead >= 0 && (uchar(text[lead]) & 0xC0) == 0x80) --lead;
    if (lead < 0) return at;
    const uchar c = uchar(text[lead]);
    const qsizetype length = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (length == 1 || c >= 0xF8 || lead + length <= at) return at;
    // Only a well-formed character is treated as one; stray bytes are cut where they fall.
    for (qsizetype i = at; i < lead + length; ++i) {
        if (i >= text.size() || (uchar(text[i]) & 0xC0) != 0x80) return at;
    }
    return lead;
}

QByteArray cutToBuffer(QByteArrayView text) {
    if (text.size() <= kMaxValue) return text.toByteArray();
    return text.first(utf8SafeCut(text, kMaxValue)).toByteArray();
}

// Editors and older tools write paths with quotes around them; one outer matching pair goes.
QByteArrayView unquoted(QByteArrayView value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

QByteArrayView withoutTrailingBlanks(QByteArrayView text) {
    while (!text.isEmpty() && text.back() == ' ') text.chop(1);
    return text;
}

}  // namespace

QByteArray profileValue(const QByteArray& content, const QByteArray& section, const QByteArray& key,
                        const QByteArray& def) {
    const QByteArrayView wantSection = profile::trimmed(section);
    const QByteArrayView wantKey = profile::trimmed(key);
    profile::LineScanner scanner(content);
    Line line;
    while (scanner.nextSection(line)) {
        if (!profile::sameName(scanner.name(line), wantSection)) continue;
        // Only the first section of a name counts: once it ends, the search is over.
        while (scanner.next(line) && line.kind != LineKind::Section) {
            if (line.kind == LineKind::Key && profile::sameName(scanner.name(line), wantKey))
                return cutToBuffer(unquoted(scanner.value(line)));
        }
        break;
    }
    return cutToBuffer(withoutTrailingBlanks(def));
}

#include "platform/profile_lines.h"
#include "settings/profile_file.h"

namespace {

using profile::Line;
using profile::LineKind;

bool holdsBreak(QByteArrayView text) { return text.contains('\r') || text.contains('\n'); }

QByteArray keyLine(QByteArrayView key, QByteArrayView value, const QByteArray& lineBreak) {
    return key.toByteArray() + '=' + value.toByteArray() + lineBreak;
}

QByteArray withNewSection(const QByteArray& content, QByteArrayView section, QByteArrayView key,
                          QByteArrayView value, const QByteArray& lineBreak) {
    QByteArray out = content;
    if (!out.endsWith('\n') && !out.endsWith('\r')) out += lineBreak;
    out += '[' + section.toByteArray() + ']' + lineBreak;
    out += keyLine(key, value, lineBreak);
    return out;
}

}  // namespace

std::optional<QByteArray> profileWithValue(const QByteArray& content, const QByteArray& section,
                                           const QByteArray& key, const QByteArray& value) {
    // Written raw, a line break would start other keys or sections of its own.
    if (holdsBreak(value) || holdsBreak(section) || holdsBreak(key)) return std::nullopt;
    const QByteArrayView wantSection = profile::trimmed(section);
    const QByteArrayView wantKey = profile::trimmed(key);
    profile::LineScanner scanner(content);
    if (content.size() == scanner.start()) {
        return content + '[' + wantSection.toByteArray() + "]\r\n" +
               keyLine(wantKey, value, "\r\n");
    }
    const QByteArray lineBreak = profile::firstLineBreak(content);

    Line line;
    while (scanner.nextSection(line)) {
        if (!profile::sameName(scanner.name(line), wantSection)) continue;
        Line anchor = line;  // the header, then the section's last key line
        while (scanner.next(line) && line.kind != LineKind::Section) {
            if (line.kind != LineKind::Key) continue;
            if (profile::sameName(scanner.name(line), wantKey)) {
                // In place: the key's spelling, the blanks around '=' and the line's end stay.
                return content.left(line.valueBegin) + value + content.mid(line.valueEnd);
            }
            anchor = line;
        }
        // Comments and blank lines after the last key belong to what follows: they stay below.
        const QByteArray before = anchor.hasBreak() ? QByteArray() : lineBreak;
        return content.left(anchor.next) + before + keyLine(wantKey, value, lineBreak) +
               content.mid(anchor.next);
    }
    return withNewSection(content, wantSection, wantKey, value, lineBreak);
}

/*
 * Finds where arguments stand in a line and puts new text in their places. Offsets count UTF-16
 * units, as QString does, so spans found by the first function can be used unchanged in the
 * second.
 */
#include "dos/argument_spans.h"

#include "platform/command_line_rules.h"

QList<ArgumentSpan> argumentSpans(const QString& text, bool lineBreaksSeparate) {
    const std::u16string_view line(reinterpret_cast<const char16_t*>(text.utf16()),
                                   size_t(text.size()));
    QList<ArgumentSpan> spans;
    for (const command_line_rules::Span& s : command_line_rules::spans(line, lineBreaksSeparate))
        spans << ArgumentSpan{qsizetype(s.begin), qsizetype(s.end),
                              QString::fromUtf16(s.value.data(), qsizetype(s.value.size()))};
    return spans;
}

// Copies the gap before each span, then its replacement: "a bb c" with 2 to 4 replaced by "X"
// gives "a X c".
QString replaceSpans(const QString& text, const QList<SpanReplacement>& replacements) {
    QString result;
    qsizetype at = 0;
    for (const SpanReplacement& r : replacements) {
        result += text.mid(at, r.begin - at) + r.text;
        at = r.end;
    }
    return result + text.mid(at);
}

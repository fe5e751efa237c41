/*
 * Splits a command line into arguments while keeping where each one stood, so that a caller can
 * swap single arguments and leave the other text untouched. argumentSpans skips separators and
 * takeArgument reads on from there, moving the shared position past the argument.
 */
#include "dos/argument_spans.h"

namespace {

bool isSeparator(QChar c, bool lineBreaksSeparate) {
    return c == u' ' || c == u'\t' || (lineBreaksSeparate && (c == u'\r' || c == u'\n'));
}

// Reads one argument from a non-blank character on, the way splitCommandLine does, and leaves
// *pos after it.
QString takeArgument(const QString& line, qsizetype* pos, bool lineBreaksSeparate) {
    const qsizetype n = line.size();
    qsizetype i = *pos;
    QString argument;
    bool inQuotes = false;
    // An unclosed quote runs to the end of the text, across blanks and line breaks.
    while (i < n && (inQuotes || !isSeparator(line[i], lineBreaksSeparate))) {
        const QChar c = line[i];
        if (c == u'\\') {
            const qsizetype start = i;
            while (i < n && line[i] == u'\\') ++i;
            const qsizetype count = i - start;
            const bool beforeQuote = i < n && line[i] == u'"';
            // Backslashes count as escapes only in front of a quote: three and a quote give one
            // backslash and a literal quote, while C:\WADS stays as it is.
            argument.append(QString(beforeQuote ? count / 2 : count, u'\\'));
            if (beforeQuote && count % 2 == 1) {
                argument.append(u'"');
                ++i;
            }
        } else if (c == u'"') {
            // Within quotes a doubled quote stands for one and quoting goes on: "a""b" reads as
            // a"b.
            if (inQuotes && i + 1 < n && line[i + 1] == u'"') {
                argument.append(u'"');
                i += 2;
            } else {
                inQuotes = !inQuotes;
                ++i;
            }
        } else {
            argument.append(c);
            ++i;
        }
    }
    *pos = i;
    return argument;
}

}  // namespace

QList<ArgumentSpan> argumentSpans(const QString& text, bool lineBreaksSeparate) {
    QList<ArgumentSpan> spans;
    qsizetype i = 0;
    for (;;) {
        while (i < text.size() && isSeparator(text[i], lineBreaksSeparate)) ++i;
        // Tested after the skip, so trailing blanks add no empty argument.
        if (i >= text.size()) break;
        ArgumentSpan span;
        span.begin = i;
        span.value = takeArgument(text, &i, lineBreaksSeparate);
        span.end = i;
        spans << span;
    }
    return spans;
}

QString replaceSpans(const QString& text, const QList<SpanReplacement>& replacements) {
    QString result;
    qsizetype at = 0;
    for (const SpanReplacement& r : replacements) {
        result += text.mid(at, r.begin - at) + r.text;
        at = r.end;
    }
    return result + text.mid(at);
}

#include "platform/command_line.h"

#include "platform/path_text.h"

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

bool needsQuotes(const QString& argument) {
    if (argument.isEmpty()) return true;
    for (QChar c : argument)
        if (isBlank(c) || c == u'"') return true;
    return false;
}

// Reads one argument starting at a non-blank character and leaves *pos after it.
QString takeArgument(const QString& line, qsizetype* pos) {
    const qsizetype n = line.size();
    qsizetype i = *pos;
    QString argument;
    bool inQuotes = false;
    while (i < n && (inQuotes || !isBlank(line[i]))) {
        const QChar c = line[i];
        if (c == u'\\') {
            const qsizetype start = i;
            while (i < n && line[i] == u'\\') ++i;
            const qsizetype count = i - start;
            if (i < n && line[i] == u'"') {
                // Backslashes count only in front of a quote: pairs become one backslash, an
                // odd one makes the quote literal. An unescaped quote is left for the next
                // round.
                argument.append(QString(count / 2, u'\\'));
                if (count % 2 == 1) {
                    argument.append(u'"');
                    ++i;
                }
            } else {
                argument.append(QString(count, u'\\'));
            }
        } else if (c == u'"') {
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

QStringList splitCommandLine(const QString& commandLine) {
    QStringList arguments;
    qsizetype i = 0;
    for (;;) {
        while (i < commandLine.size() && isBlank(commandLine[i])) ++i;
        if (i >= commandLine.size()) break;
        arguments << takeArgument(commandLine, &i);
    }
    return arguments;
}

QString quoteArgument(const QString& argument) {
    if (!needsQuotes(argument)) return argument;
    QString quoted(u'"');
    qsizetype backslashes = 0;
    for (QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') {
            quoted.append(QString(backslashes * 2 + 1, u'\\'));
        } else {
            quoted.append(QString(backslashes, u'\\'));
        }
        quoted.append(c);
        backslashes = 0;
    }
    // Backslashes at the end stand before the closing quote and must not escape it.
    quoted.append(QString(backslashes * 2, u'\\'));
    quoted.append(u'"');
    return quoted;
}

QString joinArguments(const QStringList& arguments) {
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString& argument : arguments) quoted << quoteArgument(argument);
    return quoted.join(u' ');
}

QString argumentText(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << localText(argv[i]);
    return joinArguments(arguments);
}

QString argumentTextFromRawCommandLine(const QString& raw) {
    qsizetype i = 0;
    bool inQuotes = false;
    while (i < raw.size() && (inQuotes || !isBlank(raw[i]))) {
        if (raw[i] == u'"') inQuotes = !inQuotes;
        ++i;
    }
    while (i < raw.size() && isBlank(raw[i])) ++i;
    return raw.mid(i);
}

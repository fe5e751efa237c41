#pragma once

// Reads a desktop entry back as a desktop reads it, to check what the launcher writes: the
// string escapes of a value undone first, then the Exec key split into arguments by its own
// quoting rules. Written from the rules, apart from the launcher's writer, so that a fault in
// one is not repeated in the other.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace desktop_entry {

// The value of key in the [Desktop Entry] group, its escapes (\s \n \t \r \\) undone; nothing
// when the key is missing or the value holds another escape.
inline std::optional<QString> value(const QByteArray& entry, const QString& key) {
    bool inGroup = false;
    for (const QByteArray& rawLine : entry.split('\n')) {
        const QString line = QString::fromUtf8(rawLine);
        if (line.startsWith(u'[')) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup || !line.startsWith(key + u'=')) continue;
        const QString raw = line.mid(key.size() + 1);
        QString out;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != u'\\') {
                out += raw[i];
                continue;
            }
            if (++i == raw.size()) return std::nullopt;
            switch (raw[i].unicode()) {
                case u's':
                    out += u' ';
                    break;
                case u'n':
                    out += u'\n';
                    break;
                case u't':
                    out += u'\t';
                    break;
                case u'r':
                    out += u'\r';
                    break;
                case u'\\':
                    out += u'\\';
                    break;
                default:
                    return std::nullopt;
            }
        }
        return out;
    }
    return std::nullopt;
}

// The arguments of an Exec value (its string escapes already undone): blanks separate them
// outside double quotes; inside, a backslash escapes '"', '`', '$' and '\' and nothing else;
// a reserved character outside quotes is an error, and so is any field code but "%%".
// Nothing when the value breaks a rule.
inline std::optional<QStringList> execArguments(const QString& exec) {
    static const QString reserved = QStringLiteral("\t\n\"'\\><~|&;$*?#()`");
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    bool closed = false;  // a quoted argument just ended: a blank or the end must follow
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (closed && c != u' ') return std::nullopt;
        closed = false;
        if (c == u'%') {
            if (i + 1 == exec.size() || exec[i + 1] != u'%') return std::nullopt;
            current += u'%';
            inArgument = true;
            ++i;
        } else if (quoted) {
            if (c == u'"') {
                quoted = false;
                closed = true;
            } else if (c == u'\\') {
                if (i + 1 == exec.size()) return std::nullopt;
                const QChar next = exec[++i];
                if (next != u'"' && next != u'`' && next != u'$' && next != u'\\')
                    return std::nullopt;
                current += next;
            } else {
                current += c;
            }
        } else if (c == u' ') {
            if (inArgument) arguments.append(current);
            current.clear();
            inArgument = false;
        } else if (c == u'"') {
            // Quotes enclose a whole argument.
            if (inArgument) return std::nullopt;
            quoted = true;
            inArgument = true;
        } else if (reserved.contains(c)) {
            return std::nullopt;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inArgument) arguments.append(current);
    return arguments;
}

}  // namespace desktop_entry

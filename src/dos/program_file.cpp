/*
 * Splits the program off the front of a command line and looks for its file. Unquoted text is
 * tried against the disk first, because only an existing file shows where a name with blanks ends;
 * otherwise the argument splitter decides.
 */
#include "dos/program_file.h"

#include <QDir>
#include <QFileInfo>

#include "dos/argument_spans.h"
#include "platform/path_text.h"

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

bool isFile(const QString& path) { return isPlainFile(path); }

QString locate(const QString& name, const QString& folder) {
    if (name.isEmpty()) return {};
    if (name.contains(u'/') || name.contains(QDir::separator()) || QDir::isAbsolutePath(name)) {
        const QString path = QDir(folder).absoluteFilePath(name);
        return isFile(path) ? path : QString();
    }
    const QString here = QDir(folder).filePath(name);
    if (isFile(here)) return here;
    // An empty PATH entry stands for the given folder.
    for (const QString& entry : qEnvironmentVariable("PATH").split(QDir::listSeparator())) {
        const QString candidate = QDir(entry.isEmpty() ? folder : entry).filePath(name);
        if (isFile(candidate)) return candidate;
    }
    return {};
}

}  // namespace

ProgramWord findProgramFile(const QString& commandLine, const QString& folder) {
    qsizetype start = 0;
    while (start < commandLine.size() && isBlank(commandLine[start])) ++start;
    if (start < commandLine.size() && commandLine[start] != u'"') {
        // Running to size() inclusive tries the whole line too. For "my game.exe -x", "my" is
        // tried, then "my game.exe", which ends at 11.
        for (qsizetype i = start + 1; i <= commandLine.size(); ++i) {
            if (i < commandLine.size() && !isBlank(commandLine[i])) continue;
            const QString prefix = commandLine.mid(start, i - start);
            const QString path = locate(prefix, folder);
            if (!path.isEmpty()) return {path, prefix, i};
        }
    }
    const QList<ArgumentSpan> spans = argumentSpans(commandLine);
    if (spans.isEmpty()) return {{}, {}, commandLine.size()};
    // The path may be empty here, but the word and its end are still filled in.
    return {locate(spans.front().value, folder), spans.front().value, spans.front().end};
}

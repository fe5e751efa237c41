/*
 * Finds the file behind a Program box text and tells whether it is an engine of the table. An
 * unquoted path with blanks is tried piece by piece, each piece going through the same lookup as a
 * plain program name. The answers depend on the disk and PATH at the time of the call.
 */
#include "launch/game_program.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "dos/program_kind.h"
#include "engines/engine_table.h"
#include "platform/command_line.h"
#include "platform/path_text.h"

QString gameProgramFile(const QString& exeText, const QString& gameFolder) {
    const QString program = splitCommandLine(exeText).value(0);
    if (program.isEmpty()) return {};
    if (QFileInfo(program).isAbsolute()) return program;
    const QString inGameFolder = QDir(gameFolder).filePath(program);
    if (QFileInfo::exists(inGameFolder)) return inGameFolder;
    const QString onPath = QStandardPaths::findExecutable(program);
    return onPath.isEmpty() ? program : onPath;
}

QString startedProgramFile(const QString& exeText, const QString& gameFolder) {
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype start = 0;
    while (start < exeText.size() && blank(exeText[start])) ++start;
    const QString text = exeText.mid(start);
    if (!text.startsWith(u'"')) {
        for (qsizetype i = 1; i <= text.size(); ++i) {
            // Stops only where a word ends: "/games/doom two/doom2 -nosound" is tried as
            // "/games/doom", then as "/games/doom two/doom2".
            if (blank(text[i - 1]) || (i < text.size() && !blank(text[i]))) continue;
            // Quoted so that the split in gameProgramFile keeps the blanks and returns the whole
            // candidate.
            const QString candidate = gameProgramFile(quoteArgument(text.left(i)), gameFolder);
            if (isPlainFile(candidate)) return candidate;
        }
    }
    return gameProgramFile(exeText, gameFolder);
}

const EngineKind* engineOfProgram(const QString& program) {
    if (const EngineKind* e = engineByFileName(QFileInfo(program).fileName())) return e;
    // Follows links to the real file, and is empty when no such file exists.
    const QString target = QFileInfo(program).canonicalFilePath();
    return target.isEmpty() ? nullptr : engineByFileName(QFileInfo(target).fileName());
}

bool isKnownNativeEngine(const QString& program) {
    return !program.isEmpty() && engineOfProgram(program) && !isDosKind(readProgramKind(program));
}

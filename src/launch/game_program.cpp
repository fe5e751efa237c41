/*
 * Turns the text of a Program box into a program path, then looks that path up in the engine
 * table. The two look-ups expect the path from the first step, not the box text with its
 * arguments.
 */
#include "launch/game_program.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "dos/program_kind.h"
#include "engines/engine_table.h"
#include "platform/command_line.h"

QString gameProgramFile(const QString& exeText, const QString& gameFolder) {
    const QString program = splitCommandLine(exeText).value(0);
    if (program.isEmpty()) return {};
    // An absolute path is returned without a look at the disk, so a result is no proof that the
    // file exists.
    if (QFileInfo(program).isAbsolute()) return program;
    const QString inGameFolder = QDir(gameFolder).filePath(program);
    if (QFileInfo::exists(inGameFolder)) return inGameFolder;
    const QString onPath = QStandardPaths::findExecutable(program);
    return onPath.isEmpty() ? program : onPath;
}

const EngineKind* engineOfProgram(const QString& program) {
    if (const EngineKind* e = engineByFileName(QFileInfo(program).fileName())) return e;
    const QString target = QFileInfo(program).canonicalFilePath();
    return target.isEmpty() ? nullptr : engineByFileName(QFileInfo(target).fileName());
}

bool isKnownNativeEngine(const QString& program) {
    return !program.isEmpty() && engineOfProgram(program) && !isDosKind(readProgramKind(program));
}

#pragma once

#include <QString>

struct EngineKind;

// The program that a Program box text starts, found as the start finds it: by its path, in the
// game's folder, or on PATH; the first word as it stands when none of these has it.
QString gameProgramFile(const QString& exeText, const QString& gameFolder);

// The same as the start reads an unquoted program path that holds blanks ("/games/doom
// two/doom2 -nosound", as the set-up stores a program in such a folder): the text up to each
// blank in turn, shortest first, and the first that names a file is the program; without one,
// what gameProgramFile gives.
QString startedProgramFile(const QString& exeText, const QString& gameFolder);

// The engine of the table that the program is, by its own name or by the name of what it links
// to (/usr/games/doom is often a link to the engine the distribution chose); null for any other.
const EngineKind* engineOfProgram(const QString& program);

// Whether the program is a native engine of the table (not a DOS program of the same name).
bool isKnownNativeEngine(const QString& program);

#pragma once

#include <QString>

// The program a command line starts and where its word ends, found the way the launcher's
// start code finds it: a quoted first word as it stands; an unquoted one by trying the text up
// to each blank in turn, shortest first, for an existing file (a path with blanks); a name
// without a folder in the folder given first, then on PATH. Unlike the start code this finds a
// file whether or not it may be executed: a DOS program never may.
struct ProgramWord {
    QString path;       // the file found; empty when there is none
    QString word;       // the program as written, quotes removed
    qsizetype end = 0;  // index in the command line just after the program's word
};

ProgramWord findProgramFile(const QString& commandLine, const QString& folder);

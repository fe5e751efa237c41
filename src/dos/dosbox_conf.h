#pragma once

#include <QString>
#include <QStringList>

// What the generated DOSBox configuration holds.
struct DosboxConf {
    QString userSections;      // the user's own configuration without its [autoexec], or empty
    QStringList networkLines;  // whole lines of network sections
    QString gameMount;         // host folder mounted as C: (a link to the game folder)
    QString stagingMount;      // host folder mounted as D:
    QStringList autoexecBefore;
    QString program;      // DOS path of the program
    QString tail;         // the command tail as the program receives it
    QString resultBatch;  // DOS path of the batch file that writes the error level
    QString missingFile;  // DOS path of the file written when the program is not there
};

// The configuration text: the user's sections, the network lines, then an [autoexec] that
// mounts the folders, runs the program, writes its error level and ends DOSBox.
QString dosboxConfText(const DosboxConf& conf);

// The batch file, called right after the program, that appends to resultFile each number up
// to the error level (DOSBox's own exit status is always 0, and an autoexec section has no
// room for 255 lines).
QString errorLevelBatch(const QString& resultFile);

// A DOSBox configuration with its [autoexec] section (header and lines) left out.
QString withoutAutoexec(const QString& conf);

// The error level written by the result file's lines: the last number in it, 0 when none.
int errorLevelFromResult(const QString& resultText);

// Whether a folder can be named on a mount line: in double quotes, which DOSBox offers no
// way to escape.
bool isMountable(const QString& folder);

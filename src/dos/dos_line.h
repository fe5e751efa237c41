#pragma once

#include <QList>
#include <QString>

#include "dos/dos_paths.h"
#include "dos/dos_start.h"

// DOS gives a program at most this many bytes of command tail, its leading blank included.
inline constexpr qsizetype kMaxDosTail = 126;

// A text file the start writes into the staging folder (a response file).
struct StagedText {
    QString name;  // 8.3 name in the staging folder
    QString text;
};

// The DOS side of a classic command line: the program's DOS path and the tail it receives.
struct DosLine {
    QString program;  // DOS path of the program
    QString tail;     // what the program receives: empty, or a leading blank and the arguments
    QList<StagedText> texts;
    QString error;  // non-empty: the line can not be given to the DOS program, and why
};

// Translates the arguments behind the program's word (tailText, exactly as on the classic
// line): host paths become DOS paths, a response file named with "@" is given as a translated
// copy, every other character stays. A tail longer than DOS allows goes into a response file or
// is refused, as longTail says; a tail DOSBox's shell would change is refused.
DosLine dosLine(StagingPlan& plan, const QString& programPath, const QString& tailText,
                LongTail longTail);

// The tail as written on an autoexec line: DOSBox's shell expands %NAME%, so each % is doubled.
QString autoexecTail(const QString& tail);

// The first |, < or > outside double quotes (which DOSBox takes as a redirection), or -1.
qsizetype redirectionAt(const QString& tail);

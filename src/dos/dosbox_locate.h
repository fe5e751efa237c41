#pragma once

#include <QString>
#include <QStringList>

// The names DOSBox goes by, in the order they are looked for.
QStringList dosboxProgramNames();

// The DOSBox program to start: the one chosen when there is one (a bare name is looked for on
// pathVariable; the empty text when that program is not there), else the first of
// dosboxProgramNames() on pathVariable, then (on Windows) in the usual install folders. The empty
// text: none found.
QString findDosbox(const QString& chosen, const QString& pathVariable);

// Where a user's own configuration of this DOSBox is, or the empty text when there is none:
// the newest matching .conf file in the folder that DOSBox, DOSBox Staging or DOSBox-X keeps
// it in, below homeFolder.
QString userDosboxConf(const QString& dosboxProgram, const QString& homeFolder);

// What to tell a user who has no DOSBox, for a program that needs it.
QString noDosboxText(const QString& program, const QString& kind);

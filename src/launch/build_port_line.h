#pragma once

#include <QString>
#include <QStringList>

struct BuildPort;

// What a Build-engine run chose, as plain values: every path whole, the boxes as typed.
struct BuildChoices {
    QString exe = {};       // the Program box as typed
    QStringList maps = {};  // the map files' paths, in list order
    QString episode = {};   // the Warp box (Duke3D's episode), or empty
    QString level = {};     // the Level box, or empty
    QString skill = {};     // the Skill box, or empty
    QString con = {};
    QString grp = {};
    QString def = {};
    QString playDemo = {};    // the demo to play back, or empty
    QString recordDemo = {};  // the demo file to record, or empty
    QString gameFolder = {};
};

// The line a native Build port starts with, and what of the choice it does not get, one
// sentence each, for the command-line view to tell.
struct PortLine {
    QString line;
    QStringList leftOut;
};

// The port's own line: each chosen value behind the port's switch for it, in the form its
// parser reads (a path is one argument, quoted where it holds a blank); a choice the port has
// no switch for is left out and named in leftOut. The ports take one map: the first is used.
PortLine buildPortLine(const QString& program, const BuildPort& port, const BuildChoices& in);

// The arguments the pass-through hands a Build port for the files it was given: the first
// behind the port's map switch. Empty when there is no file.
QStringList passThroughPortArguments(const BuildPort& port, const QStringList& files);

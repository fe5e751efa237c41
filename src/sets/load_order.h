#pragma once

#include <QList>
#include <QString>

#include "launch/launch_lines.h"
#include "sets/play_set.h"

// An order the user gave the files chosen in the level list, with a tick per file (unticked:
// left out of the run). It belongs to one choice: the folder and the very files it was made
// for.
struct LoadOrder {
    QString folder;
    QList<SetFile> files;
};

// The order as the choice stands, every file ticked: where the user starts from.
LoadOrder loadOrderOf(const LevelSelection& chosen);

// The choice with the order applied: the ticked files in the order's sequence. A choice the
// order was not made for (another folder, a file more or less) is given back as it is.
LevelSelection inLoadOrder(const LevelSelection& chosen, const LoadOrder& order);

// Whether the order was made for the choice: the same folder and the same files.
bool orderFits(const LevelSelection& chosen, const LoadOrder& order);

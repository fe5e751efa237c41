#pragma once

#include <QString>
#include <QStringList>

#include "compat/level_suggestion.h"

// The chosen files as a run loads them: the game's data file (empty for the engine's own
// choice) and the level files in load order (WADs and patches; a pack's files once unpacked).
struct ChosenFiles {
    QString gameData;
    QStringList levelFiles;
};

// What the chosen files tell of the level they were made for: the last COMPLVL lump among the
// level files, what their maps need (their directories, lines and things, as the map list reads
// them), the data file's level, and the pack's text file (the level file's own .txt, or the one
// text file beside it). Reads the files: call it off the window's thread.
PackSigns readPackSigns(const ChosenFiles& files);

// The text file that goes with the level file: the one of the same name ending in .txt (any
// case) in its folder, else the folder's only .txt file; empty when there is none.
QString packTextFile(const QString& levelFile);

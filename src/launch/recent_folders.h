#pragma once

#include <QString>
#include <QStringList>

#include "launch/launch_lines.h"

class RunWindow;
struct LauncherState;

// The level folders each game was last run from, newest first, kept in the game's section of
// the settings file as recent1 to recent10. Older copies of the launcher ignore those keys.
constexpr int kRecentFolders = 10;

// The list with the folder put first (taken out where it stood), at most ten long.
QStringList withFolderFirst(const QStringList& recent, const QString& folder);

// Whether the folder reads back whole from a settings line: the reader trims blanks, drops
// one pair of outer quotes and cuts at 254 characters, and a line break ends the line.
bool storableFolder(const QString& folder);

// The game's folders as stored, empty keys skipped.
QStringList recentFolders(LauncherState& state, const QString& game);

// After a run that started: the level browser's folder goes first in the chosen game's list
// when a level of it was selected. Only keys whose value changes are written.
void rememberLevelFolder(LauncherState& state, const LevelSelection& levels, RunWindow& window);

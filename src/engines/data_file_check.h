#pragma once

#include <QString>

// Why the file can not be the data file of the game of the settings section, as the user is
// told it: the file named, and what it is instead (gone, a folder, no WAD, a level file, the
// data of another game). The empty text when it can. With an empty section, only whether it
// is game data at all.
QString dataFileProblem(const QString& path, const QString& section);

// At a run: the stored data file that has since gone, or the empty text while it is there.
QString goneDataFileProblem(const QString& path);

#pragma once

#include <QString>
#include <QStringList>

// Where a game saves when nothing on its line says where: the DOS games in their own folder,
// Hexen in a folder below it. The names are as the games write them; they are matched
// without regard to case, as DOS names are.
struct SavePlace {
    QString subfolder;     // below the game's folder; empty: the folder itself
    QStringList patterns;  // the save files' names, with * and ? as wildcards
};

// The place of the game (its settings section, as in the game table); an empty place (no
// patterns) for a game the launcher does not know.
SavePlace gameSavePlace(const QString& game);

// The folder the game saves in below its folder: the subfolder as it is on the disk when
// there is one in any case ("HEXNDATA" for "hexndata"), else as the place names it.
QString savePlaceFolder(const QString& gameFolder, const SavePlace& place);

// Whether a file name is one of the patterns' (without regard to case).
bool isSaveFileName(const QString& fileName, const QStringList& patterns);

#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The game data files (IWADs) the launcher tells apart, from the lumps of their directory.
enum class GameData { Unknown, Doom, Doom2, Heretic, Hexen, Freedoom1, Freedoom2, FreeDM };

// "Freedoom: Phase 1" and the like, as the found list shows them.
QString gameDataTitle(GameData data);
// The settings section of the game the data file plays ("doom", "doom2", ...).
QString gameDataSection(GameData data);
// Better data files come first: the game's own, then Freedoom, then FreeDM.
int gameDataRank(GameData data);

// Reads the file's WAD header and directory (never the lumps themselves). A file that is no
// IWAD, or whose directory lies outside it, is Unknown.
GameData identifyWad(QIODevice& file);
GameData identifyWadFile(const QString& path);

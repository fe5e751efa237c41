#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The texts the one-player launches join, as plain functions of their inputs. Paths are
// joined with the separator given, so the same rules hold for "C:\WADS" and "/home/me/wads".

// The selected files of the level list, in list order, and the folder they are in.
struct LevelSelection {
    QString folder;
    QStringList names;
};

// Whether the file is of the kind ("WAD", "MAP"): the last three characters of its name in
// capitals (a shorter name compared whole).
bool isLevelKind(const QString& name, const QString& kind);

// One file of a level list: the folder, the separator, the name and one blank. A path with a
// blank, a tab or a quote is quoted, so the game still reads it as one file.
QString levelEntry(const QString& folder, const QString& name, QChar separator);

// The entries of the selected files of that kind, in list order.
QString levelEntries(const LevelSelection& levels, const QString& kind, QChar separator);

// "-file ", the WAD files' entries, one blank, then the levels typed by hand, unchanged.
QString wadList(const LevelSelection& levels, const QString& extraWads, QChar separator);

// Whether a WAD list names at least one file behind its "-file".
bool wadListNamesAFile(const QString& wadList);

// The WAD list as the program gets it. Today's engines stop at a "-file" with nothing behind
// it (dsda-doom ends at once, woof complains), so a native engine the launcher knows gets no
// list at all when it names no file; the DOS games and programs of unknown kind get the list
// as it always was.
QString wadListForProgram(const QString& wadList, bool knownNativeEngine);

// Doom and Heretic warp to an episode and a map; the other games to a map alone.
bool isEpisodicGame(const QString& section);

// " -warp ", the Warp box, one blank and the Level box, as the one-player line has it, with
// two mends: an empty Warp box gives no switch at all (the game opens at its title screen
// rather than read the next switch as the level), and Doom or Heretic with one number in the
// Warp box and nothing in the Level box warp to that episode's first map (" -warp 1 1"):
// alone, the engines take the next switch for the map.
QString warpSwitch(const QString& warp, const QString& level, bool episodic);

// What a Doom-engine game is started with. Fragments are empty or begin with a blank; the
// boxes (exe, skill, warp, level, turbo) are taken as the user typed them.
struct DoomLaunch {
    QString exe;
    QString iwad;  // "-iwad PATH " for a game that names its data file, else empty
    QString wadList;
    QString patches;  // " -deh" and the patches chosen or in the packs chosen, else empty
    QString extra;
    QString demo;
    QString skill;
    QString nomonsters;
    QString fast;
    QString respawn;
    QString warp;
    QString level;
    QString turbo;
    QString load;
    QString sound;
    bool episodic = false;  // the warp takes an episode and a map (see warpSwitch)
    // The compatibility level chosen, in the engine's own form (" -complevel 9"), last on the
    // line; empty for the engine's own level.
    QString complevel;
};

// The switch that names a game's data file, with the blank that parts it from the WAD list;
// nothing when the game names none.
QString iwadSwitch(const QString& iwadPath);

// Everything behind the program and its blank; a response file holds exactly this line.
QString doomArguments(const DoomLaunch& in);
QString doomCommandLine(const DoomLaunch& in);

// What a Build-engine game is started with. maps holds the map files' entries (or nothing);
// the warp, level and skill switches belong to Duke3D alone.
struct BuildLaunch {
    QString exe;
    QString maps;
    QString demo;
    bool duke3d = false;
    QString warp;
    QString level;
    QString skill;
    QString excon;
    QString exgrp;
};

QString buildCommandLine(const BuildLaunch& in);

// A game started from a response file in its folder: the program, " @" and the file's path.
// The folder and the name are joined with a forward slash on every platform, as the launcher
// always has; the games read either separator.
QString responseRunLine(const QString& exe, const QString& gameFolder, const QString& fileName);

// The caption of the save button for the name typed.
QString responseButtonCaption(const QString& name);

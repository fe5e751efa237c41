#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// A play set: one choice of the main window kept under a name, so that "this pack, with this
// engine, at this map and skill" is one action away. It holds what the window's readers read
// for a run (the game, its program and data file, the files in their load order, the option
// boxes and ticks) and nothing of the window itself. Paths are texts as the launcher keeps
// every path (see platform/path_text.h), so names that are not UTF-8 survive.

// One file of a set, in load order.
struct SetFile {
    QString path;        // level files: as the level list names them in the set's folder
    bool ticked = true;  // unticked: kept in the set, left out of its runs
};

struct PlaySet {
    QString name;
    QString game;           // the game's settings section ("doom2", "duke3d")
    QString program;        // the program box (txtexe) as typed
    QString programFolder;  // the game's folder (dirofexe), as its set-up stores it
    QString programDrive;   // its drive (driveofexe), as stored
    QString dataFile;       // the data file (iwad); empty: the engine's own choice
    QString levelFolder;    // the folder the level files are named in
    QList<SetFile> files;   // level files, packs, patches, Build maps, in load order
    QString extraWads;      // levels typed by hand (txtextrawads), as typed
    SetFile con;            // the external CON file (chkusecon), a full path or empty
    SetFile grp;            // the external GRP file (chkusegrp), a full path or empty

    // The option boxes, as typed; a new set starts with the window's first texts.
    QString skill = QStringLiteral("1");
    QString warp = QStringLiteral("1");
    QString level;
    QString turbo = QStringLiteral("100");

    // The option ticks.
    bool nomonsters = false;
    bool fast = false;
    bool respawn = false;
    bool sound = false;       // the 16-bit sound switch is on the line
    bool extraParms = false;  // chkextraparm, with the parameters typed for it
    QString extraText;
    bool loadGame = false;  // chkload, with the slot typed for it
    QString loadSlot;

    QString map;        // the map chosen in the Map drop-down ("MAP08"), as shown there
    QString complevel;  // a compatibility level; empty: the engine's own
    QDateTime used;     // when the set was saved or last started, for "newest first"

    // Lines of the set's section this version does not read (keys of a newer version, a
    // user's comments), written back as they were.
    QList<QByteArray> keptLines;
};

// Every member is a Qt value that may be moved in memory as it is: lists of sets grow by a copy
// of bytes rather than a copy of each set.
Q_DECLARE_TYPEINFO(SetFile, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(PlaySet, Q_RELOCATABLE_TYPE);

#pragma once

#include <QString>
#include <QStringList>

// What the map choice is made from, as the window shows it: the chosen game's settings
// section, the program box's text, the game's data file, and the level files chosen (their
// folder and names, archives among them).
struct MapChoiceShown {
    QString section;
    QString programText;
    QString gameData;
    QString levelFolder;
    QStringList levelNames;
};

// What the map choice reads: the game, its program's file name and data file, the level files
// the chosen game's run loads (WADs for the Doom engine, .map files for Build) and the chosen
// archives, whose files follow the plain ones.
struct MapChoiceInput {
    QString section;
    QString programName;
    QString gameData;
    QStringList levelFiles;
    QStringList archives;
    bool buildGame = false;

    bool noFiles() const { return levelFiles.isEmpty() && archives.isEmpty(); }
};

// The choice: the plain files of the game's kind and the archives among the names. A Build game
// has no data file of the choice. Reads no file.
MapChoiceInput mapChoiceInput(const MapChoiceShown& shown);

// The files the chosen archives' maps are read from: those of the WADs (for a Build game the
// maps) each holds, read straight from it whatever the engine (nothing is unpacked; a refused
// archive adds none, as its run says why). The first look at a large archive reads all of it,
// so this belongs on a worker thread.
QStringList archiveMapFiles(const QStringList& archives, bool buildGame);

// An engine of the table is on this computer: in the program folders the search looks in.
bool engineInstalled(const char* program);

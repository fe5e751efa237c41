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

// What the map choice reads: the game, its program's file name and data file, and the level
// files the chosen game's run loads (WADs for the Doom engine, .map files for Build).
struct MapChoiceInput {
    QString section;
    QString programName;
    QString gameData;
    QStringList levelFiles;
    bool buildGame = false;
};

// The level files of the choice: the plain files of the game's kind, then those an archive
// holds, read straight from it whatever the engine (nothing is unpacked; a refused archive adds
// none, as its run says why). A Build game has no data file of the choice.
MapChoiceInput mapChoiceInput(const MapChoiceShown& shown);

// An engine of the table is on this computer: in the program folders the search looks in.
bool engineInstalled(const char* program);

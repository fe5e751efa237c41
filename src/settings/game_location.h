#pragma once

#include <QChar>
#include <QString>

// What the set-up tab stores for a game, from the folder the set-up folder list shows (no
// trailing separator except at a root) and the program chosen in it. The folder and the name
// are joined with one separator as they stand, so a root folder gives two in a row.
struct GameLocation {
    QString nameofexe;    // folder, separator, program name
    QString dirofexe;     // the folder
    QString driveofexe;   // its drive: the first three characters ("C:\"); "/" with one tree
    QString diroflevels;  // the folder and one separator
};
GameLocation gameLocation(const QString& folder, const QString& fileName, QChar separator);
// The drive a folder is on: its first three characters with the backslash separator, else the
// root of the one file tree. Settings written by older copies hold the first three
// characters there too ("/us"); the drive list takes such a text for the root.
QString driveOfFolder(const QString& folder, QChar separator);

#pragma once

#include <QString>
#include <QStringList>

// What the level browser does with paths dropped on the window or typed into "Go to
// Folder...": level files of the chosen game's kind are shown in their folder and selected,
// a folder is shown, a text file opens in the viewer, anything else is refused by name.
struct DropPlan {
    QString folder;       // where the level browser goes, or empty
    QStringList select;   // the level files to select there, by name
    QString textFile;     // the text file to show, or empty
    QStringList refused;  // full paths of what can not be used, each with its reason
};

// The file name endings (in capitals, without the dot) that count as levels: the chosen
// engine's kind, or every kind the level list shows when no game is chosen.
QStringList levelSuffixes(const QString& nameofgame, const QString& gametype);

// Sorts the paths (files and folders as they are on disk) into a plan. Level files go to the
// folder of the first of them; those elsewhere are refused, as is a second folder.
DropPlan planDrop(const QStringList& paths, const QStringList& suffixes);

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Where the search looks. Program and data folders are looked in, not below them; DOS
// folders are walked a few levels deep, since DOS games live in a folder of their own below
// the user's game folders.
struct SearchPlaces {
    QStringList programFolders;
    QStringList dosFolders;
    QStringList dataFolders;
    // The launcher's own folder and the folder it was started in, where a player keeps it
    // beside a game: looked in first, for engines, DOS games and data files alike.
    QStringList ownFolders = {};
};

// The places of this user: PATH and the distributions' game program folders; the home
// folder, its usual game folders and the folders the user's DOSBox configuration mounts;
// DOOMWADDIR, DOOMWADPATH and the games/doom data folders of the user and the system.
SearchPlaces searchPlacesFrom(const QProcessEnvironment& env);

// The host folders a DOSBox configuration mounts as drives ("mount c ~/dos" in its
// [autoexec] section), with "~" standing for the home folder given.
QStringList dosboxMountFolders(const QString& configText, const QString& home);

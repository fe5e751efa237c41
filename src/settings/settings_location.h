#pragma once

#include <QString>
#include <QStringList>

// The folder that holds the settings file and the player database (and whatever else the
// launcher keeps). An installed launcher never writes beside itself, whoever runs it (root
// may write into /usr/games): it uses tarvolin/ in the user's configuration folder, created
// when first needed, with the same file names and formats. A portable copy, unpacked into a
// folder of its own, keeps them beside the program: when its folder already holds a
// TARVOLIN.INI or can be written; a copy whose folder can not be written uses the
// configuration folder too.
QString settingsFolder(const QString& programFolder);

// The same rule with the configuration folder given, and with the system's program folders.
QString settingsFolderFor(const QString& programFolder, const QString& userConfigFolder);
QString settingsFolderFor(const QString& programFolder, const QString& userConfigFolder,
                          const QStringList& systemFolders);

// Whether the program in that folder was installed: the folder lies below one of the system's
// program folders (links followed), or it is the bin/ or games/ of a prefix whose
// share/tarvolin/ the install made beside it (/usr/local, a folder of the user's own, a
// package's DESTDIR).
bool isInstalledProgramFolder(const QString& programFolder, const QStringList& systemFolders);

#pragma once

#include <QString>

// The folder that holds the settings file and the player database. A portable launcher keeps
// them beside the program: when its folder already holds a TARVOLIN.INI or can be written.
// An installed one (/usr/bin, Program Files) uses tarvolin/ in the user's configuration
// folder, created when first needed, with the same file names and formats.
QString settingsFolder(const QString& programFolder);

// The same rule with the configuration folder given.
QString settingsFolderFor(const QString& programFolder, const QString& userConfigFolder);

#pragma once

#include <QString>

struct LauncherState;

// The settings file beside the program: the program folder, a separator unless the folder
// already ends in one, then TARVOLIN.INI.
QString settingsFilePath(const QString& programFolder, QChar separator);

// Reads through state.inibuf from state.inifile, as every settings read does.
QString ReadSetting(LauncherState& state, const QString& section, const QString& key,
                    const QString& def);

// Returns false when the file could not be written; the file is then unchanged and *reason
// says why.
bool WriteSetting(const QString& file, const QString& section, const QString& key,
                  const QString& value, QString* reason = nullptr);

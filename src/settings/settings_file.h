#pragma once

#include <QString>

// The settings file beside the program: the program folder, a separator unless the folder
// already ends in one, then TARVOLIN.INI.
QString settingsFilePath(const QString& programFolder, QChar separator);

// Reads the key from the settings file through its buffer, as every settings read does: the
// buffer holds the last value read, at most 254 characters, padded with blanks.
QString ReadSetting(const QString& file, QString& buffer, const QString& section,
                    const QString& key, const QString& def);

// Returns false when the file could not be written; the file is then unchanged and *reason
// says why.
bool WriteSetting(const QString& file, const QString& section, const QString& key,
                  const QString& value, QString* reason = nullptr);

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Our own reader and writer of profile ("INI") files, with the semantics of the Windows
// profile functions the settings files were made with.

// The value of key in section of the file's content, or def when the section or the key is
// missing; cut to 254 characters.
QByteArray profileValue(const QByteArray& content, const QByteArray& section, const QByteArray& key,
                        const QByteArray& def);

// The content with key in section set to value, every other byte kept; no value when the
// value holds a line break.
std::optional<QByteArray> profileWithValue(const QByteArray& content, const QByteArray& section,
                                           const QByteArray& key, const QByteArray& value);

// The same on files. A missing file reads as empty. The write holds the file's write lock
// while it reads the file, changes it and replaces it atomically, so a write of another copy
// of the launcher at the same moment is never lost; it returns false, leaving the file as it
// was, with the reason in *reason (a lock another copy holds for seconds is such a reason).
QString readProfileString(const QString& file, const QString& section, const QString& key,
                          const QString& def);
bool writeProfileString(const QString& file, const QString& section, const QString& key,
                        const QString& value, QString* reason);

#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <system_error>

// Files named by path texts, byte for byte. Outside Windows a path text may hold bytes that are
// not UTF-8 (see path_text.h); Qt's own file classes would open another name for it. These go
// to the system with the path's real bytes.

// The path for std::filesystem and the system. A text no path can stand for gives a path that
// names nothing (every operation on it fails).
std::filesystem::path exactPath(const QString& path);

// The path text of a path the system gave.
QString exactPathText(const std::filesystem::path& path);

// Writes the file (made or emptied first) with the content; false with the system's error
// (no permission, no space left, ...) when it can not.
bool writeExactFile(const QString& path, const QByteArray& content, std::error_code* error);

// Up to limit bytes from the start of the file; false when it can not be opened or read.
bool readExactFile(const QString& path, qint64 limit, QByteArray* content);

#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// The most of a file the viewer shows; the rest of a larger file is left out, with a line
// saying so.
constexpr qint64 kViewerLimit = 8 * 1024 * 1024;

// The character a byte stands for in the DOS code page 437, with the pictures the DOS screen
// showed for 0x01 to 0x1F and 0x7F. Tab, line feed and carriage return stay themselves, so
// the lines keep their shape; a zero byte is a blank.
QChar cp437(unsigned char byte);

// The text of a file's bytes as the viewer shows it: UTF-8 when the bytes are valid UTF-8,
// else code page 437, which the text files of DOS level packages are written in. Line ends
// become line feeds; control characters and zero bytes, which a text box can not show, become
// their DOS pictures and blanks. cut: the bytes are the start of a longer file.
QString viewerText(const QByteArray& bytes, bool cut);

// The text of the file at path, ready for the viewer; false with the reason when it can not
// be read.
bool loadViewerText(const QString& path, QString* text, QString* reason);

// The full path of a file of a listed folder: the folder, a separator unless it already ends
// in one, the name.
QString viewerPath(const QString& folder, const QString& fileName, QChar separator);

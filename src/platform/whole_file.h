#pragma once

#include <QByteArray>
#include <QString>

// Writes the file whole or not at all: the content goes to a new file beside it, which then
// takes the old one's place in one step, so a crash never leaves half a file. A file that was
// there keeps its permissions. Outside Windows the path is encoded as every path is (see
// path_text.h), so a game folder whose name is not UTF-8 takes the file too. False, with the
// reason, when the file can not be written; it is then as it was.
bool replaceWholeFile(const QString& path, const QByteArray& content, QString* reason);

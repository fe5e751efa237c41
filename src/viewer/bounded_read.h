#pragma once

#include <QByteArray>
#include <QString>

// Reads at most limit bytes of a plain file. Anything else in the file's place (a pipe, a
// device, a folder, a link to one of them) is refused before a byte is read, so a stray
// /dev/zero or FIFO can neither hang the launcher nor fill its memory. *cut tells whether the
// file holds more than limit bytes. Returns false with the reason when nothing could be read.
bool readBoundedFile(const QString& path, qint64 limit, QByteArray* bytes, bool* cut,
                     QString* reason);

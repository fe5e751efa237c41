#pragma once

#include <QByteArray>
#include <QString>

// A few bytes of an archive that a swap for another archive of the same size and time
// changes: for a zip its central directory (every member's name, size and checksum) with the
// record that ends it; for the other formats, whose directories are spread through the file
// or packed at its ends, a hash of the archive's first and last 64 KiB. Read at every run that
// finds its pack in the cache, so it reads little. Empty when the file can not be read.
QByteArray archiveCheck(const QString& archivePath);

#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

// Replaces a file in one step, so that a reader or a crash sees the old file or the new one,
// never a part: the bytes go to a temporary file beside it, named NAME.tarvolin-XXXXXX.tmp,
// which is written to the disk and then renamed over the file. The file keeps its
// permissions. False, with the reason, when that fails; the file is then as it was.
bool replaceFileAtomically(const QString& file, const QByteArray& content, QString* reason);

// Removes what a replace killed before its rename left beside the file: only files named as
// its temporary files are, and only those older than a minute (a copy that does not take
// the write lock may be writing a newer one). Call it while holding the file's write lock.
void removeLeftoverTemporaries(const QString& file);

// Whether a file that exists may be replaced. A file without any write permission counts as
// read-only even for a user the system would let write it anyway: the user made it read-only
// to keep it as it is.
bool isWritableFile(const QFileInfo& info);

// Whether a name beside the file is one of its temporary files' names.
bool isTemporaryNameOf(const QString& fileName, const QString& candidate);

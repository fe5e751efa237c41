#pragma once

#include <QByteArray>
#include <QString>

// The pack cache's few dealings with the disk that must go by a name's exact bytes (a member
// called "caf\xe9.wad" is unpacked under that name) or that Qt has no call for.

// A file of a pack being unpacked: created new (never over an existing file, never through a
// link), written, closed.
class MemberFile {
  public:
    MemberFile() = default;
    MemberFile(const MemberFile&) = delete;
    MemberFile& operator=(const MemberFile&) = delete;
    ~MemberFile();

    // Creates root/relative (parts joined by '/') and the folders on its way.
    bool create(const QString& root, const QByteArray& relative, QString* reason);
    bool write(const char* data, qsizetype size, QString* reason);
    bool close(QString* reason);

  private:
    qintptr handle_ = -1;
    // Outside Windows the data goes to the disk in pieces of a few MiB: a file written in
    // large pieces is read back faster (the game reads it at every start) than one written
    // in the archive reader's small blocks.
    QByteArray pending_;
};

// The size and the modification time (nanoseconds) of a file; false when it is no file.
bool fileIdentity(const QString& path, qint64* size, qint64* modified);

// The path of the member file below root (a '/'-joined relative path of bytes), as text.
QString memberFilePath(const QString& root, const QByteArray& relative);

// Whether a running game holds the pack folder; holdForGame makes the next game started hold
// it until that game (and whatever it starts) has ended: a shared lock on the folder's in-use
// file, opened so that the game inherits it. The handle is let go with releaseHold once the
// game has started. A system without such locks holds nothing (isHeld is then false).
bool isHeld(const QString& packFolder);
qintptr holdForGame(const QString& packFolder);
void releaseHold(qintptr handle);

// Removes the folder and everything below it, by the names' exact bytes, links not followed.
bool removeTree(const QString& folder);

#pragma once

#include <QFile>
#include <QString>

// An exclusive advisory lock on an open file, for files changed in place: every copy of the
// launcher takes it before it reads the file for a change, and holds it until the change is
// written. No file is made for it, so it works in a folder that can not be written, and the
// system lets it go when a copy holding it is killed. Readers that do not take it are not
// held up.
class OpenFileLock {
  public:
    explicit OpenFileLock(QFile& file) : file_(file) {}
    ~OpenFileLock();
    OpenFileLock(const OpenFileLock&) = delete;
    OpenFileLock& operator=(const OpenFileLock&) = delete;

    // Waits a few seconds at most; false with the reason when another copy holds the lock
    // all that time or the file can not be locked.
    bool acquire(QString* reason);

  private:
    bool tryOnce(QString* reason, bool* held);
    void release();

    QFile& file_;
    bool locked_ = false;
};

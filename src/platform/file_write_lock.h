#pragma once

#include <QLockFile>
#include <QString>

// Keeps every running copy of the launcher from changing one file at the same time: an
// advisory lock on a lock file beside it (the file's name with ".lock"), held while one copy
// reads the file, changes it and writes it back. A copy that was killed while it held the
// lock leaves a lock file that the next copy recognises as stale and takes over.
class FileWriteLock {
  public:
    explicit FileWriteLock(const QString& file);

    // Waits a few seconds at most. False, with a reason that names the file, when another
    // copy holds the lock all that time or the lock file can not be made.
    bool acquire(QString* reason);

  private:
    void removeIfAbandoned();

    QString file_;
    QLockFile lock_;
};

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <optional>
#include <vector>

#include "multiplayer/player_record.h"
#include "platform/open_file_lock.h"

struct LauncherState;

// The player database lives beside the settings file, wherever start-up found that to be (the
// program's folder, or the user's configuration folder for an installed launcher). This is
// the one place that knows where it lives.
QString playerDatabasePath(const LauncherState& state);

// Bytes to put at an offset of the database.
struct RecordWrite {
    qint64 offset;
    QByteArray bytes;
};

// The player database for the length of one event: opened (created empty when missing), read
// whole with one read, changed only where a record is written, and closed when it goes out of
// scope. Every failure leaves a message that names the file.
class PlayerDatabaseFile {
  public:
    explicit PlayerDatabaseFile(QString path);

    // Reading only needs read access, so a write-protected database still lists and recalls
    // its profiles. A save asks for write access and locks the open file before it reads,
    // until the file is closed: another launcher's save waits, and what this one reads is
    // the file as the last save left it.
    bool load(bool forWriting);

    const QByteArray& bytes() const { return bytes_; }
    // Whole records only; a trailing fragment counts for nothing.
    qsizetype recordCount() const { return bytes_.size() / PlayerRecord::kSize; }
    // Record number n, counted from 1; n must be at most recordCount().
    QByteArrayView record(qsizetype number) const;

    // Writes each piece at its offset. When one fails, what was already written is put back
    // and the file is cut to its old length, so the file stays as it was.
    bool write(const std::vector<RecordWrite>& writes);

    QString message() const { return message_; }

  private:
    bool lock();
    bool fail(const char* what);
    void restore(const std::vector<RecordWrite>& done);

    QString path_;
    QFile file_;
    std::optional<OpenFileLock> lock_;  // after the file: unlocked before it closes
    QByteArray bytes_;
    QString message_;
};

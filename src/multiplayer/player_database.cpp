#include "multiplayer/player_database.h"

#include <QDir>
#include <QFileInfo>

#include "multiplayer/player_record.h"
#include "platform/link_target.h"
#include "shared/launcher_state.h"

QString playerDatabasePath(const LauncherState& state) {
    // The folder as the settings file's path holds it: a root keeps its separator, so the join
    // gives two in a row there, as it always did.
    const QString folder = QDir::toNativeSeparators(QFileInfo(state.inifile).path());
    return folder + QDir::separator() + QStringLiteral("tarvolin.ddb");
}

PlayerDatabaseFile::PlayerDatabaseFile(QString path) : path_(std::move(path)), file_(path_) {}

bool PlayerDatabaseFile::load(bool forWriting) {
    // Records are written in place, so a linked database is changed where it lives; a link that
    // leads nowhere would be made a file by the opening, so it is told about instead.
    if (const LinkTarget target = linkTargetOf(path_); target.path.isEmpty()) {
        message_ = QStringLiteral("The player database %1").arg(target.reason);
        return false;
    }
    const QFileInfo info(path_);
    // A folder, a pipe or a device at that name would block or fail in odd ways on reading.
    if (info.exists() && !info.isFile()) {
        message_ = QStringLiteral("The player database %1 can not be opened: it is not a file")
                       .arg(QDir::toNativeSeparators(path_));
        return false;
    }
    // A database without any write permission is one the user keeps as it is, and it stays so
    // for a user whom the system would let write it anyway (the superuser), as the settings
    // file does.
    const auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (forWriting && info.exists() && !(info.permissions() & writeBits)) {
        message_ = QStringLiteral("The player database %1 can not be written: it is read-only")
                       .arg(QDir::toNativeSeparators(path_));
        return false;
    }
    const QIODevice::OpenMode mode = forWriting || !info.exists()
                                         ? QIODevice::ReadWrite | QIODevice::Unbuffered
                                         : QIODevice::ReadOnly | QIODevice::Unbuffered;
    if (!file_.open(mode)) return fail(info.exists() ? "opened" : "created");
    if (forWriting && !lock()) return false;
    bytes_.resize(file_.size());
    const qint64 got = file_.read(bytes_.data(), bytes_.size());
    if (got < 0) {
        bytes_.clear();
        return fail("read");
    }
    bytes_.truncate(got);
    return true;
}

bool PlayerDatabaseFile::lock() {
    lock_.emplace(file_);
    QString reason;
    if (lock_->acquire(&reason)) return true;
    lock_.reset();
    message_ = QStringLiteral("The player database %1 can not be written: %2")
                   .arg(QDir::toNativeSeparators(path_), reason);
    return false;
}

QByteArrayView PlayerDatabaseFile::record(qsizetype number) const {
    return QByteArrayView(bytes_).sliced((number - 1) * PlayerRecord::kSize, PlayerRecord::kSize);
}

bool PlayerDatabaseFile::write(const std::vector<RecordWrite>& writes) {
    std::vector<RecordWrite> done;
    for (const RecordWrite& w : writes) {
        if (!file_.seek(w.offset) || file_.write(w.bytes) != w.bytes.size()) {
            const bool failed = fail("written");
            restore(done);
            return failed;
        }
        done.push_back(w);
    }
    return true;
}

void PlayerDatabaseFile::restore(const std::vector<RecordWrite>& done) {
    for (const RecordWrite& w : done) {
        const QByteArray old = bytes_.mid(w.offset, w.bytes.size());
        if (!old.isEmpty() && file_.seek(w.offset)) file_.write(old);
    }
    file_.resize(bytes_.size());
}

bool PlayerDatabaseFile::fail(const char* what) {
    message_ = QStringLiteral("The player database %1 can not be %2: %3")
                   .arg(QDir::toNativeSeparators(path_), QLatin1String(what), file_.errorString());
    return false;
}

#include "settings/profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/file_write_lock.h"
#include "platform/link_target.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"

namespace {

// Only a plain file is opened: a folder, a pipe or a device in the file's place reads as a
// missing file rather than blocking or streaming forever.
bool readPlainFile(const QString& file, QByteArray* content) {
    if (!QFileInfo(file).isFile()) return false;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return false;
    *content = in.readAll();
    return in.error() == QFileDevice::NoError;
}

bool fail(QString* reason, const QString& text) {
    if (reason) *reason = text;
    return false;
}

// Why the file can not take a write, or the empty text.
QString unwritable(const QString& file) {
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo info(file);
    if (!info.absoluteDir().exists())
        return QStringLiteral("The folder of %1 does not exist").arg(shown);
    if (info.isDir()) return QStringLiteral("%1 is a folder").arg(shown);
    if (info.exists() && !info.isFile()) return QStringLiteral("%1 is not a plain file").arg(shown);
    if (info.exists() && !isWritableFile(info)) return QStringLiteral("%1 is read-only").arg(shown);
    return {};
}

// Under the lock: the file as it is now, another copy's last change included.
bool changeLockedFile(const QString& file, const QString& section, const QString& key,
                      const QString& value, QString* reason) {
    if (const QString why = unwritable(file); !why.isEmpty()) return fail(reason, why);
    const bool exists = QFileInfo::exists(file);
    QByteArray valueBytes;
    if (!localBytes(value, &valueBytes))
        return fail(reason, QStringLiteral("The setting %1 can not be stored: %2")
                                .arg(shownPath(value), unrepresentableReason()));
    QByteArray content;
    if (exists && !readPlainFile(file, &content))
        return fail(reason, QStringLiteral("Cannot read %1").arg(QDir::toNativeSeparators(file)));
    const auto updated =
        profileWithValue(content, section.toLocal8Bit(), key.toLocal8Bit(), valueBytes);
    if (!updated)
        return fail(reason, QStringLiteral("The setting holds a line break: not written"));
    if (exists && *updated == content) return true;
    return replaceFileAtomically(file, *updated, reason);
}

}  // namespace

QString readProfileString(const QString& file, const QString& section, const QString& key,
                          const QString& def) {
    QByteArray content;
    if (!readPlainFile(file, &content)) content.clear();
    // Folders are stored as the bytes of their names, which need not be UTF-8.
    return localText(
        profileValue(content, section.toLocal8Bit(), key.toLocal8Bit(), def.toLocal8Bit()));
}

bool writeProfileString(const QString& file, const QString& section, const QString& key,
                        const QString& value, QString* reason) {
    // A linked file is replaced where it lives, so the link stays and leads to the new bytes;
    // the lock is the real file's too, whichever link another copy came by.
    const LinkTarget target = linkTargetOf(file);
    if (target.path.isEmpty()) return fail(reason, target.reason);
    // What can be told without the lock is told without making a lock file.
    if (const QString why = unwritable(target.path); !why.isEmpty()) return fail(reason, why);
    FileWriteLock lock(target.path);
    if (!lock.acquire(reason)) return false;
    removeLeftoverTemporaries(target.path);
    return changeLockedFile(target.path, section, key, value, reason);
}

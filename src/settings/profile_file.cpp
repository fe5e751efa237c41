#include "settings/profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/path_text.h"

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

// A file without any write permission counts as read-only even for a user the system would
// let write it anyway: the user made it read-only to keep it as it is.
bool isWritableFile(const QFileInfo& info) {
    // The user bits come from the system's access check; owner, group and other are the
    // file's own mode.
    const auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & writeBits);
}

bool fail(QString* reason, const QString& text) {
    if (reason) *reason = text;
    return false;
}

bool replaceFile(const QString& file, const QByteArray& content, QString* reason) {
    const QString shown = QDir::toNativeSeparators(file);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return fail(reason, QStringLiteral("Cannot write %1: %2").arg(shown, out.errorString()));
    if (out.write(content) != content.size()) {
        out.cancelWriting();
        return fail(reason, QStringLiteral("Cannot write %1: %2").arg(shown, out.errorString()));
    }
    if (!out.commit())
        return fail(reason, QStringLiteral("Cannot replace %1: %2").arg(shown, out.errorString()));
    return true;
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
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo info(file);
    if (!info.absoluteDir().exists())
        return fail(reason, QStringLiteral("The folder of %1 does not exist").arg(shown));
    if (info.isDir()) return fail(reason, QStringLiteral("%1 is a folder").arg(shown));
    const bool exists = info.exists();
    if (exists && !info.isFile())
        return fail(reason, QStringLiteral("%1 is not a plain file").arg(shown));
    if (exists && !isWritableFile(info))
        return fail(reason, QStringLiteral("%1 is read-only").arg(shown));

    QByteArray valueBytes;
    if (!localBytes(value, &valueBytes))
        return fail(reason, QStringLiteral("The setting %1 can not be stored: %2")
                                .arg(shownPath(value), unrepresentableReason()));
    QByteArray content;
    if (exists && !readPlainFile(file, &content))
        return fail(reason, QStringLiteral("Cannot read %1").arg(shown));
    const auto updated =
        profileWithValue(content, section.toLocal8Bit(), key.toLocal8Bit(), valueBytes);
    if (!updated)
        return fail(reason, QStringLiteral("The setting holds a line break: not written"));
    if (exists && *updated == content) return true;
    return replaceFile(file, *updated, reason);
}

/*
 * Swaps a file's content by filling a randomly named sibling and renaming it over the target.
 * replaceFileAtomically runs the steps in a fixed order, and a step that fails once the sibling
 * exists removes it again. A process killed in between leaves the sibling behind;
 * removeLeftoverTemporaries finds it later by the same infix, suffix and letter count that built
 * its name.
 */
#include "platform/replace_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/file_sync.h"

namespace {

constexpr int kRandomLetters = 6;
const QLatin1StringView kInfix(".tarvolin-");
const QLatin1StringView kSuffix(".tmp");
constexpr qint64 kLeftoverAgeSeconds = 60;

QString randomLetters() {
    // sizeof counts the closing zero byte too: 63 - 1 gives an exclusive bound of 62, so the index
    // stays within 0 to 61.
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    for (int i = 0; i < kRandomLetters; ++i)
        out += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    return out;
}

// ASCII only, to accept just what randomLetters can produce; QChar's own test would let accented
// letters through.
bool isLetterOrDigit(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

bool fail(QString* reason, const QString& text) {
    if (reason) *reason = text;
    return false;
}

// A new file of our own beside the target; never one that is already there.
bool openTemporary(const QString& file, QFile& out) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        out.setFileName(file + kInfix + randomLetters() + kSuffix);
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        // A taken name earns another try; any other failure ends the loop, and out keeps its error
        // text for the caller.
        if (QFileInfo::exists(out.fileName())) continue;
        return false;
    }
    return false;
}

}  // namespace

bool isTemporaryNameOf(const QString& fileName, const QString& candidate) {
    // For "a.ini" head is 5 + 10 = 15 and a match has 15 + 6 + 4 = 25 characters. Checking the
    // size first keeps the index below in range.
    const qsizetype head = fileName.size() + kInfix.size();
    if (candidate.size() != head + kRandomLetters + kSuffix.size()) return false;
    if (!candidate.startsWith(fileName + kInfix) || !candidate.endsWith(kSuffix)) return false;
    for (qsizetype i = head; i < head + kRandomLetters; ++i)
        if (!isLetterOrDigit(candidate[i])) return false;
    return true;
}

bool replaceFileAtomically(const QString& file, const QByteArray& content, QString* reason) {
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo old(file);
    QFile out;
    if (!openTemporary(file, out))
        return fail(reason, QStringLiteral("Cannot write %1: %2").arg(shown, out.errorString()));
    const auto discard = [&](const QString& what) {
        // Read before close and remove, which can reset the error.
        const QString why = out.errorString();
        out.close();
        out.remove();
        return fail(reason, QStringLiteral("%1 %2: %3").arg(what, shown, why));
    };
    if (out.write(content) != content.size() || !out.flush())
        return discard(QStringLiteral("Cannot write"));
    // Set before the rename, so the new content never appears under the target's name with other
    // permissions.
    if (old.exists() && !out.setPermissions(old.permissions()))
        return discard(QStringLiteral("Cannot write"));
    QString why;
    if (!syncToDisk(out, &why)) return discard(QStringLiteral("Cannot write"));
    out.close();
    if (!renameOver(out.fileName(), file, &why)) {
        out.remove();
        return fail(reason, QStringLiteral("Cannot replace %1: %2").arg(shown, why));
    }
    return true;
}

void removeLeftoverTemporaries(const QString& file) {
    const QFileInfo target(file);
    const QString name = target.fileName();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds);
    const QFileInfoList found = target.absoluteDir().entryInfoList(
        {name + kInfix + QStringLiteral("*") + kSuffix},
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& f : found) {
        // The wildcard takes a middle of any length, such as "a.ini.tarvolin-old.tmp"; this check
        // demands exactly six letters or digits.
        if (!isTemporaryNameOf(name, f.fileName())) continue;
        if (f.lastModified().toUTC() >= before) continue;
        QFile::remove(f.absoluteFilePath());
    }
}

bool isWritableFile(const QFileInfo& info) {
    // The user bits come from the system's access check; owner, group and other are the
    // file's own mode.
    const auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & writeBits);
}

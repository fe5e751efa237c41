/*
 * Does the pack cache's disk work through Qt, with handle_ carrying a pointer to a heap QFile that
 * create makes and close or the destructor deletes. There are no holds here: holdForGame gives -1
 * and isHeld answers false.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "packs/pack_disk.h"

// On Windows names are UTF-16 and Qt takes them as they are.

MemberFile::~MemberFile() {
    if (handle_ >= 0) delete reinterpret_cast<QFile*>(handle_);
}

bool MemberFile::create(const QString& root, const QByteArray& relative, QString* reason) {
    const QString path = memberFilePath(root, relative);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        *reason = QStringLiteral("a folder could not be made");
        return false;
    }
    auto* file = new QFile(path);
    // NewOnly makes the open fail when the file exists. handle_ is set only after success, so a
    // failed create leaves nothing to delete.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *reason = file->errorString();
        delete file;
        return false;
    }
    handle_ = reinterpret_cast<qintptr>(file);
    return true;
}

bool MemberFile::write(const char* data, qsizetype size, QString* reason) {
    auto* file = reinterpret_cast<QFile*>(handle_);
    if (file->write(data, size) == size) return true;
    *reason = file->errorString();
    return false;
}

bool MemberFile::close(QString* reason) {
    auto* file = reinterpret_cast<QFile*>(handle_);
    handle_ = -1;
    // QFile buffers writes, so a failure may show only here; deleting the file without flushing
    // would lose the error.
    const bool ok = file->flush();
    if (!ok) *reason = file->errorString();
    delete file;
    return ok;
}

// Milliseconds are scaled to nanoseconds: 1500 becomes 1500000000. On false, the outputs are left
// unset.
bool fileIdentity(const QString& path, qint64* size, qint64* modified) {
    const QFileInfo info(path);
    if (!info.isFile()) return false;
    *size = info.size();
    *modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
    return true;
}

QString memberFilePath(const QString& root, const QByteArray& relative) {
    return root + u'/' + QString::fromUtf8(relative);
}

bool isHeld(const QString&) { return false; }
qintptr holdForGame(const QString&) { return -1; }
void releaseHold(qintptr) {}

// A folder that does not exist counts as removed.
bool removeTree(const QString& folder) { return QDir(folder).removeRecursively(); }

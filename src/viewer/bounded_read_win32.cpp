#include <QFile>
#include <QFileInfo>

#include "viewer/bounded_read.h"

// Windows keeps pipes and devices out of the folders a user browses; checking that the path
// names a plain file is enough before opening it.
bool readBoundedFile(const QString& path, qint64 limit, QByteArray* bytes, bool* cut,
                     QString* reason) {
    bytes->clear();
    *cut = false;
    const QFileInfo info(path);
    if (!info.exists()) {
        *reason = QStringLiteral("the file does not exist");
        return false;
    }
    if (!info.isFile()) {
        *reason = QStringLiteral("it is not a plain file");
        return false;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *reason = in.errorString();
        return false;
    }
    *bytes = in.read(limit + 1);
    if (in.error() != QFileDevice::NoError) {
        *reason = in.errorString();
        bytes->clear();
        return false;
    }
    if (bytes->size() > limit) {
        bytes->resize(limit);
        *cut = true;
    }
    return true;
}

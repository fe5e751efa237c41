#include <QDir>
#include <QFileInfo>

#include "platform/path_text.h"

// Windows keeps the current folder as UTF-16, which Qt hands over whole.
QString currentFolderPath() { return QDir::toNativeSeparators(QDir::currentPath()); }

QString localText(QByteArrayView bytes) { return QString::fromLocal8Bit(bytes); }

bool localBytes(const QString& text, QByteArray* bytes) {
    *bytes = text.toLocal8Bit();
    return true;
}

bool isPlainFile(const QString& path) { return QFileInfo(path).isFile(); }

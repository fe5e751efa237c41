/*
 * Writes through QSaveFile, which leaves the target alone until commit(); returning without it
 * discards the new content.
 */
#include <QSaveFile>

#include "platform/whole_file.h"

bool replaceWholeFile(const QString& path, const QByteArray& content, QString* reason) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

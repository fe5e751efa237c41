#include "platform/link_target.h"

#include <QDir>
#include <QFileInfo>

LinkTarget linkTargetOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymbolicLink()) return {path, {}};
    // The real path of the end of the chain; empty when a link on the way leads nowhere.
    const QString end = info.canonicalFilePath();
    if (!end.isEmpty()) return {end, {}};
    return {
        {},
        QStringLiteral("%1 is a link to %2, which does not exist: nothing was written")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(info.symLinkTarget()))};
}

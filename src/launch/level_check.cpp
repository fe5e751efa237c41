/*
 * Stops a launch whose selected level files have gone from the disk, by testing them in list order
 * and naming the first one missing.
 */
#include "launch/level_check.h"

#include <QDir>

#include "platform/host.h"
#include "platform/path_text.h"

QString missingLevel(const LevelSelection& levels, const QString& kind, QChar separator) {
    for (const QString& name : levels.names) {
        // Files of another kind do not go on this launch's line, so a missing MAP does not stop a
        // WAD run.
        if (!isLevelKind(name, kind)) continue;
        // Unquoted, unlike levelEntry's text, because this path goes to the file system.
        const QString path = levels.folder + separator + name;
        if (!isPlainFile(path)) return path;
    }
    return {};
}

bool selectedLevelsPresent(const LevelSelection& levels, const QString& kind, Host& host) {
    const QString missing = missingLevel(levels, kind, QDir::separator());
    if (missing.isEmpty()) return true;
    host.MessageBox(
        QStringLiteral("The level file %1 can not be found: it was moved or deleted after the "
                       "list was read. Nothing was started. \"Refresh Wad List\" in the Options "
                       "menu shows the folder as it is now.")
            .arg(shownPath(missing)),
        Buttons::Ok, QStringLiteral("Tarvolin"));
    return false;
}

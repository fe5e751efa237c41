#include "settings/game_location.h"

QString driveOfFolder(const QString& folder, QChar separator) {
    // "C:\" is a folder's first three characters only where drives have letters; with one file
    // tree those would be the start of a folder name ("/us" of /usr/games).
    if (separator != u'\\') return QString(separator);
    return folder.left(3);
}

GameLocation gameLocation(const QString& folder, const QString& fileName, QChar separator) {
    return {folder + separator + fileName, folder, driveOfFolder(folder, separator),
            folder + separator};
}

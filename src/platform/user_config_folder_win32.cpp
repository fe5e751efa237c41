/*
 * Takes the folder from Qt's generic configuration location.
 */
#include <QStandardPaths>

#include "platform/user_config_folder.h"

QString userConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

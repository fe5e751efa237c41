/*
 * Chooses between the program's folder and the user's configuration folder by looking at the disk
 * on each call, so the answer can change between calls.
 */
#include "settings/settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/user_config_folder.h"

namespace {
// Permission bits do not tell (access lists, read-only mounts): try to make a file.
bool canWriteIn(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    // The probe file is deleted when this object goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(".tarvolin-probe-XXXXXX"));
    return probe.open();
}
}  // namespace

QString settingsFolderFor(const QString& programFolder, const QString& userConfigFolder) {
    // An existing file settles it before the probe, even in a folder that can not be written.
    if (QFileInfo(QDir(programFolder).filePath("TARVOLIN.INI")).exists() ||
        canWriteIn(programFolder))
        return programFolder;
    const QString folder = QDir(userConfigFolder).filePath("tarvolin");
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

QString settingsFolder(const QString& programFolder) {
    return settingsFolderFor(programFolder, userConfigFolder());
}

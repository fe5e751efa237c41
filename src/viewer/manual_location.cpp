#include "viewer/manual_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString findManual(const QString& programFolder) {
    const QDir programDir(programFolder);
    // Beside the program (a portable copy, the build folder), then where an install puts it.
    const QString beside = programDir.absoluteFilePath("manual.txt");
    if (QFileInfo(beside).isFile()) return beside;
    const QString installed = programDir.absoluteFilePath("../share/tarvolin/manual.txt");
    if (QFileInfo(installed).isFile()) return QDir::cleanPath(installed);
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, "tarvolin/manual.txt");
}

#include "viewer/manual.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "app/frmd2fe.h"
#include "platform/host.h"

QString findManual(const QString& programFolder) {
    const QDir programDir(programFolder);
    // Beside the program (a portable copy, the build folder), then where an install puts it.
    const QString beside = programDir.absoluteFilePath("manual.txt");
    if (QFileInfo(beside).isFile()) return beside;
    const QString installed = programDir.absoluteFilePath("../share/tarvolin/manual.txt");
    if (QFileInfo(installed).isFile()) return QDir::cleanPath(installed);
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, "tarvolin/manual.txt");
}

void mnumanual_Click(frmd2fe& form) {
    const QString folder = form.host.programFolder();
    const QString manual = findManual(folder);
    if (!manual.isEmpty()) {
        form.host.openWithShell(QUrl::fromLocalFile(manual));
        return;
    }
    form.host.MessageBox("Can not find " + folder + QDir::separator() + "manual.txt");
}

#include "viewer/manual.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "app/frmd2fe.h"
#include "platform/host.h"
#include "viewer/text_viewer.h"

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
        // Without a desktop program for text, the launcher's own viewer shows it.
        if (!form.host.openWithShell(QUrl::fromLocalFile(manual))) {
            const QFileInfo file(manual);
            showTextFile(form, QDir::toNativeSeparators(file.absolutePath()), file.fileName());
        }
        return;
    }
    form.host.MessageBox("Can not find " + folder + QDir::separator() + "manual.txt");
}

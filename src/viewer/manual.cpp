#include "viewer/manual.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/frmd2fe.h"
#include "platform/host.h"

void mnumanual_Click(frmd2fe& form) {
    const QString folder = form.host.programFolder();
    const QDir programDir(folder);
    if (QFileInfo(programDir, "manual.txt").isFile()) {
        // The file address is built from the folder, so a program at a root gives a proper
        // path rather than two separators in a row.
        form.host.openWithShell(QUrl::fromLocalFile(programDir.absoluteFilePath("manual.txt")));
        return;
    }
    form.host.MessageBox("Can not find " + folder + QDir::separator() + "manual.txt");
}

#include "app/about/manual.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/frmd2fe.h"
#include "app/text_viewer.h"
#include "platform/host.h"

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

/*
 * Looks for the manual from the program folder and either opens it or tells the user that it was
 * not found.
 */
#include "app/about/manual.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/text_viewer.h"
#include "app/window_links.h"
#include "platform/host.h"

void mnumanual_Click(WindowLinks& window, Host& host) {
    const QString folder = host.programFolder();
    const QString manual = findManual(folder);
    if (!manual.isEmpty()) {
        // Without a desktop program for text, the launcher's own viewer shows it.
        if (!host.openWithShell(QUrl::fromLocalFile(manual))) {
            // The viewer takes folder and file name separately, so the path is split here.
            const QFileInfo file(manual);
            showTextFile(window.viewer(), host, QDir::toNativeSeparators(file.absolutePath()),
                         file.fileName());
        }
        return;
    }
    host.MessageBox("Can not find " + folder + QDir::separator() + "manual.txt");
}

#include "app/text_viewer.h"

#include <QDir>
#include <QPlainTextEdit>

#include "app/frmd2fe.h"
#include "app/frmreadtxt.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "platform/path_text.h"
#include "viewer/viewer_text.h"

void showTextFile(frmd2fe& form, const QString& folder, const QString& fileName) {
    const QString path = viewerPath(folder, fileName, QDir::separator());
    frmreadtxt& viewer = form.viewer();
    viewer.setWindowTitle("Reading " + shownPath(path));
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
    viewer.txtfile->clear();

    QString text;
    QString reason;
    if (!loadViewerText(path, &text, &reason)) {
        // The viewer stays, empty, under its caption: the user sees which file it was.
        form.host.MessageBox(QStringLiteral("Can not read %1: %2").arg(path, reason), Buttons::Ok,
                             "Tarvolin");
        return;
    }
    viewer.txtfile->setPlainText(text);
}

void File2_Click(frmd2fe& form) {
    const QString picked = form.File2->selectedName();
    if (picked.isEmpty()) return;
    showTextFile(form, form.File2->path(), picked);
}

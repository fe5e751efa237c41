#include "app/text_viewer.h"

#include <QDir>
#include <QPlainTextEdit>

#include "app/frmd2fe.h"
#include "app/frmreadtxt.h"
#include "app/level_tab/level_browser.h"
#include "launch/pack_lines.h"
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

QList<PackText> chosenPackTexts(const frmd2fe& form) {
    const LevelSelection levels = levelChoice(form.levelView);
    if (!choosesPacks(levels)) return {};
    return packTexts(levels.folder, levels.names);
}

void showPackText(frmd2fe& form, const PackText& text) {
    frmreadtxt& viewer = form.viewer();
    viewer.setWindowTitle("Reading " + shownPath(text.archive) + ": " + shownPath(text.member));
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
    viewer.txtfile->clear();
    QByteArray bytes;
    bool cut = false;
    QString reason;
    if (!readPackText(text, packCacheRoot(), kViewerLimit, &bytes, &cut, &reason)) {
        form.host.MessageBox(
            QStringLiteral("Can not read %1 in %2: %3").arg(text.member, text.archive, reason),
            Buttons::Ok, "Tarvolin");
        return;
    }
    viewer.txtfile->setPlainText(viewerText(bytes, cut));
}

void File2_Click(frmd2fe& form) {
    int row = -1;
    for (int i = 0; i < form.File2->count() && row < 0; ++i)
        if (form.File2->selected(i)) row = i;
    if (row < 0) return;
    if (const int extra = form.File2->extraIndex(row); extra >= 0) {
        const QList<PackText> texts = chosenPackTexts(form);
        if (extra < texts.size()) showPackText(form, texts[extra]);
        return;
    }
    showTextFile(form, form.File2->path(), form.File2->text(row));
}

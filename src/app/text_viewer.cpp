/*
 * Shows a text in the viewer window, either a file on disk or a member of an archive. A pick in
 * the text list starts it: the first selected row goes to the archive path when it has an extra
 * index, otherwise to the folder path. Both paths caption, raise and empty the viewer before they
 * read, so a failed read leaves no earlier text under the new name and is told in a message box.
 */
#include "app/text_viewer.h"

#include <QDir>
#include <QPlainTextEdit>

#include "app/frmreadtxt.h"
#include "app/level_tab/level_browser.h"
#include "app/level_tab/level_view.h"
#include "app/window_links.h"
#include "launch/pack_lines.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "platform/path_text.h"
#include "viewer/viewer_text.h"

void showTextFile(frmreadtxt& viewer, Host& host, const QString& folder, const QString& fileName) {
    const QString path = viewerPath(folder, fileName, QDir::separator());
    viewer.setWindowTitle("Reading " + shownPath(path));
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
    viewer.txtfile->clear();

    QString text;
    QString reason;
    if (!loadViewerText(path, &text, &reason)) {
        // The viewer stays, empty, under its caption: the user sees which file it was.
        host.MessageBox(QStringLiteral("Can not read %1: %2").arg(path, reason), Buttons::Ok,
                        "Tarvolin");
        return;
    }
    viewer.txtfile->setPlainText(text);
}

QList<PackText> chosenPackTexts(const LevelView& view) {
    const LevelSelection levels = levelChoice(view);
    if (!choosesPacks(levels)) return {};
    return packTexts(levels.folder, levels.names);
}

void showPackText(frmreadtxt& viewer, Host& host, const PackText& text) {
    viewer.setWindowTitle("Reading " + shownPath(text.archive) + ": " + shownPath(text.member));
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
    viewer.txtfile->clear();
    QByteArray bytes;
    bool cut = false;
    QString reason;
    if (!readPackText(text, packCacheRoot(), kViewerLimit, &bytes, &cut, &reason)) {
        host.MessageBox(
            QStringLiteral("Can not read %1 in %2: %3").arg(text.member, text.archive, reason),
            Buttons::Ok, "Tarvolin");
        return;
    }
    viewer.txtfile->setPlainText(viewerText(bytes, cut));
}

void File2_Click(const LevelView& view, WindowLinks& window, Host& host) {
    const FileList* texts = view.File2;
    int row = -1;
    for (int i = 0; i < texts->count() && row < 0; ++i)
        if (texts->selected(i)) row = i;
    if (row < 0) return;
    // An index of 0 or more stands for a text inside a chosen archive, a negative one for a file
    // of the folder.
    if (const int extra = texts->extraIndex(row); extra >= 0) {
        const QList<PackText> inPacks = chosenPackTexts(view);
        // The archive texts were gathered anew just above, so the row's index may lie past their
        // end: with two texts, an index of 2 opens nothing.
        if (extra < inPacks.size()) showPackText(window.viewer(), host, inPacks[extra]);
        return;
    }
    showTextFile(window.viewer(), host, texts->path(), texts->text(row));
}

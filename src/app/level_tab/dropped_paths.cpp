#include "app/level_tab/dropped_paths.h"

#include <QDir>
#include <QFileInfo>

#include "app/frmd2fe.h"
#include "app/level_tab/level_browser.h"
#include "app/text_viewer.h"
#include "launch/level_drop.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "platform/host.h"

namespace {
// The dropped files become the level list's selection, in place of what was selected.
void selectDropped(frmd2fe& form, const QStringList& names) {
    for (const QString& n : names)
        if (form.File1->indexOf(n) < 0) {
            form.File1->Refresh();
            break;
        }
    form.File1->clearSelection();
    for (const QString& n : names)
        if (const int i = form.File1->indexOf(n); i >= 0) form.File1->select(i, true);
}

QString refusedText(const QStringList& refused) {
    return "These can not be used here:\n" + refused.join(u'\n');
}
}  // namespace

void openDroppedPaths(frmd2fe& form, const QStringList& paths) {
    const DropPlan plan =
        planDrop(paths, levelSuffixes(form.state.nameofgame, form.state.gametype));
    if (!plan.folder.isEmpty() && goToLevelFolder(form.levelView, form.host, plan.folder) &&
        !plan.select.isEmpty())
        selectDropped(form, plan.select);
    if (!plan.textFile.isEmpty()) {
        const QFileInfo text(plan.textFile);
        showTextFile(form, text.absolutePath(), text.fileName());
    }
    if (!plan.refused.isEmpty())
        form.host.MessageBox(refusedText(plan.refused), Buttons::Ok, "Tarvolin");
}

void goToTypedPath(frmd2fe& form, const QString& typed) {
    QString path = typed.trimmed();
    if (path.size() >= 2 && path.front() == u'"' && path.back() == u'"')
        path = path.mid(1, path.size() - 2);
    if (path == u'~' || path.startsWith("~/")) path = QDir::homePath() + path.mid(1);
    path = QDir(form.Dir1->path()).absoluteFilePath(QDir::fromNativeSeparators(path));
    if (!QFileInfo::exists(path)) {
        form.host.MessageBox(
            QStringLiteral("There is no folder or file %1.").arg(QDir::toNativeSeparators(path)),
            Buttons::Ok, "Tarvolin");
        return;
    }
    openDroppedPaths(form, {QDir::cleanPath(path)});
}

/*
 * Turns paths dropped on the window or typed by the user into moves of the level browser. A typed
 * path is made absolute and checked first, then takes the same way as a drop: the plan for the
 * chosen game is carried out as folder, selection, text file and refusals, in that order.
 */
#include "app/level_tab/dropped_paths.h"

#include <QDir>
#include <QFileInfo>

#include "app/level_tab/level_browser.h"
#include "app/level_tab/level_view.h"
#include "app/text_viewer.h"
#include "app/window_links.h"
#include "launch/level_drop.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "shared/launcher_state.h"

namespace {
// The dropped files become the level list's selection, in place of what was selected.
void selectDropped(FileList& levels, const QStringList& names) {
    // One name the list lacks is enough to read its folder again, once; a name still missing after
    // that is passed over below.
    for (const QString& n : names)
        if (levels.indexOf(n) < 0) {
            levels.Refresh();
            break;
        }
    levels.clearSelection();
    for (const QString& n : names)
        if (const int i = levels.indexOf(n); i >= 0) levels.select(i, true);
}

QString refusedText(const QStringList& refused) {
    return "These can not be used here:\n" + refused.join(u'\n');
}
}  // namespace

void openDroppedPaths(LevelView& view, WindowLinks& window, Host& host, const LauncherState& state,
                      const QStringList& paths) {
    const DropPlan plan = planDrop(paths, levelSuffixes(state.nameofgame, state.gametype));
    // The order of the tests matters: when the folder can not be shown the list still holds the
    // old one, where the same names could select other files.
    if (!plan.folder.isEmpty() && goToLevelFolder(view, host, plan.folder) &&
        !plan.select.isEmpty())
        selectDropped(*view.File1, plan.select);
    if (!plan.textFile.isEmpty()) {
        const QFileInfo text(plan.textFile);
        showTextFile(window.viewer(), host, text.absolutePath(), text.fileName());
    }
    if (!plan.refused.isEmpty())
        host.MessageBox(refusedText(plan.refused), Buttons::Ok, "Tarvolin");
}

void goToTypedPath(LevelView& view, WindowLinks& window, Host& host, const LauncherState& state,
                   const QString& typed) {
    QString path = typed.trimmed();
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (path.size() >= 2 && path.front() == u'"' && path.back() == u'"')
        path = path.mid(1, path.size() - 2);
    // "~/maps" keeps its slash behind the home folder; "~maps" is left as an ordinary relative
    // name.
    if (path == u'~' || path.startsWith("~/")) path = QDir::homePath() + path.mid(1);
    path = QDir(view.Dir1->path()).absoluteFilePath(QDir::fromNativeSeparators(path));
    if (!QFileInfo::exists(path)) {
        host.MessageBox(
            QStringLiteral("There is no folder or file %1.").arg(QDir::toNativeSeparators(path)),
            Buttons::Ok, "Tarvolin");
        return;
    }
    openDroppedPaths(view, window, host, state, {QDir::cleanPath(path)});
}

/*
 * Moves the level browser between folders, reads the choice made in it and answers its menu
 * entries and double clicks. The folder list decides where the browser is: the drive list is set
 * from it after a move, and a selection is handed out together with its path. A folder that can
 * not be read comes back as a reason, which is shown in a message box.
 */
#include "app/level_tab/level_browser.h"

#include <QItemSelectionModel>
#include <algorithm>
#include <vector>

#include "app/level_tab/level_view.h"
#include "app/window_links.h"
#include "packs/pack_cache.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "platform/path_text.h"
#include "shared/launcher_state.h"

bool showLevelFolder(LevelView& view, Host& host, const QString& folder) {
    if (folder.isEmpty()) return false;
    QString reason;
    if (view.Dir1->setPath(folder, &reason)) return true;
    host.MessageBox(QStringLiteral("The level folder %1 can not be shown: %2").arg(folder, reason),
                    Buttons::Ok, "Tarvolin");
    return false;
}

bool goToLevelFolder(LevelView& view, Host& host, const QString& folder) {
    if (!showLevelFolder(view, host, folder)) return false;
    // Quietly: the drive's change would move the folder list to the drive's last folder.
    const bool blocked = view.Drive1->blockSignals(true);
    view.Drive1->setDrive(view.Dir1->path());
    // The earlier state is put back rather than false, so signals a caller had already blocked
    // stay blocked.
    view.Drive1->blockSignals(blocked);
    return true;
}

LevelSelection levelChoice(const LevelView& view) {
    // The command-line view asks at every change: the selected rows alone, in list order,
    // rather than a pass over a folder of many thousand files.
    QList<int> rows;
    for (const QModelIndex& i : view.File1->selectionModel()->selectedIndexes()) rows << i.row();
    // The selection model promises no order: rows 7, 2, 5 become 2, 5, 7 here, so the names come
    // out as the list shows them.
    std::sort(rows.begin(), rows.end());
    LevelSelection levels{view.Dir1->path(), {}};
    for (int row : rows) levels.names << view.File1->text(row);
    return levels;
}

LevelSelection selectedLevels(const LevelView& view, LauncherState& state) {
    // A loop from 0 over 12 items leaves its counter at 12; the count gives that end value
    // directly, whatever is selected.
    state.counter = view.File1->count();
    return levelChoice(view);
}

void File1_DblClick(const LevelView& view, WindowLinks& window, Host& host, LauncherState& state) {
    // Any selected item counts, not just the one under the pointer: the run takes them all.
    const bool highlighted = !selectedLevels(view, state).names.isEmpty();
    if (!highlighted || state.gameexe == "nogame") {
        host.MessageBox("You have not chosen a game, or you have not highlighted a level to play.",
                        Buttons::Ok, "Tarvolin");
        return;
    }
    // An empty game type means a Doom engine game; any other text goes to the Build engine.
    if (state.gametype.isEmpty())
        window.run(WindowRun::DoomEngine);
    else
        window.run(WindowRun::BuildEngine);
}

void mnuemptypacks_Click(Host& host) {
    const QString root = packCacheRoot();
    const EmptiedCache emptied = emptyPackCache(root);
    QString text = QStringLiteral("The level pack cache (%1) is empty: %2 unpacked packs removed.")
                       .arg(shownPath(root))
                       .arg(emptied.removed);
    // The first text says the cache is empty, which holds only when nothing was kept; with 3 packs
    // removed and 1 kept this one replaces it.
    if (emptied.kept > 0)
        text = QStringLiteral(
                   "%1 unpacked packs removed from the level pack cache (%2); %3 kept "
                   "because a running game uses them.")
                   .arg(emptied.removed)
                   .arg(shownPath(root))
                   .arg(emptied.kept);
    host.MessageBox(text, Buttons::Ok, "Tarvolin");
}

void rereadShownFolders(const LevelView& view, DirList* setupFolders, Host& host) {
    std::vector<DirList*> shown{view.Dir1};
    if (setupFolders) shown.push_back(setupFolders);
    // Each folder is tried on its own: one that fails is told and the next is still read. A list
    // with no folder yet is skipped without a message.
    for (DirList* dir : shown) {
        QString reason;
        if (!dir->path().isEmpty() && !dir->reread(&reason))
            host.MessageBox(unreadableFolderText(dir->path(), reason), Buttons::Ok, "Tarvolin");
    }
}

void mnurefresh_Click(LevelView& view, Host& host) {
    QString reason;
    // Only the level list is read again here; the folder list stays as it is, unlike with F5.
    if (!view.File1->path().isEmpty() && !view.File1->Refresh(&reason))
        host.MessageBox(unreadableFolderText(view.File1->path(), reason), Buttons::Ok, "Tarvolin");
}

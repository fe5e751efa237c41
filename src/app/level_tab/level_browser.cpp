#include "app/level_tab/level_browser.h"

#include <QItemSelectionModel>
#include <algorithm>
#include <vector>

#include "app/frmd2fe.h"
#include "app/window_runs.h"
#include "packs/pack_cache.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "platform/path_text.h"

bool showLevelFolder(frmd2fe& form, const QString& folder) {
    if (folder.isEmpty()) return false;
    QString reason;
    if (form.Dir1->setPath(folder, &reason)) return true;
    form.host.MessageBox(
        QStringLiteral("The level folder %1 can not be shown: %2").arg(folder, reason), Buttons::Ok,
        "Tarvolin");
    return false;
}

bool goToLevelFolder(frmd2fe& form, const QString& folder) {
    if (!showLevelFolder(form, folder)) return false;
    // Quietly: the drive's change would move the folder list to the drive's last folder.
    const bool blocked = form.Drive1->blockSignals(true);
    form.Drive1->setDrive(form.Dir1->path());
    form.Drive1->blockSignals(blocked);
    return true;
}

LevelSelection levelChoice(const frmd2fe& form) {
    // The command-line view asks at every change: the selected rows alone, in list order,
    // rather than a pass over a folder of many thousand files.
    QList<int> rows;
    for (const QModelIndex& i : form.File1->selectionModel()->selectedIndexes()) rows << i.row();
    std::sort(rows.begin(), rows.end());
    LevelSelection levels{form.Dir1->path(), {}};
    for (int row : rows) levels.names << form.File1->text(row);
    return levels;
}

LevelSelection selectedLevels(frmd2fe& form) {
    form.state.counter = form.File1->count();
    return levelChoice(form);
}

void File1_DblClick(frmd2fe& form) {
    // Any selected item counts, not just the one under the pointer: the run takes them all.
    const bool highlighted = !selectedLevels(form).names.isEmpty();
    if (!highlighted || form.state.gameexe == "nogame") {
        form.host.MessageBox(
            "You have not chosen a game, or you have not highlighted a level to play.", Buttons::Ok,
            "Tarvolin");
        return;
    }
    if (form.state.gametype.isEmpty())
        RunDoomEngine(form);
    else
        RunBuildEngine(form);
}

void mnuemptypacks_Click(frmd2fe& form) {
    const QString root = packCacheRoot();
    const EmptiedCache emptied = emptyPackCache(root);
    QString text = QStringLiteral("The level pack cache (%1) is empty: %2 unpacked packs removed.")
                       .arg(shownPath(root))
                       .arg(emptied.removed);
    if (emptied.kept > 0)
        text = QStringLiteral(
                   "%1 unpacked packs removed from the level pack cache (%2); %3 kept "
                   "because a running game uses them.")
                   .arg(emptied.removed)
                   .arg(shownPath(root))
                   .arg(emptied.kept);
    form.host.MessageBox(text, Buttons::Ok, "Tarvolin");
}

void rereadShownFolders(frmd2fe& form) {
    std::vector<DirList*> shown{form.Dir1};
    if (form.tabBuilt(frmd2fe::kSetupTab)) shown.push_back(form.Dir2);
    for (DirList* dir : shown) {
        QString reason;
        if (!dir->path().isEmpty() && !dir->reread(&reason))
            form.host.MessageBox(unreadableFolderText(dir->path(), reason), Buttons::Ok,
                                 "Tarvolin");
    }
}

void mnurefresh_Click(frmd2fe& form) {
    QString reason;
    if (!form.File1->path().isEmpty() && !form.File1->Refresh(&reason))
        form.host.MessageBox(unreadableFolderText(form.File1->path(), reason), Buttons::Ok,
                             "Tarvolin");
}

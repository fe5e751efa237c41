/*
 * Handles the level browser's actions: moving to a folder, collecting the selected files, starting
 * a game by double-click and reading the list again. A double-click collects the selection first
 * and picks the engine's run from the shared state.
 */
#include "launch/level_browser.h"

#include "app/frmd2fe.h"
#include "launch/build_launch.h"
#include "launch/doom_launch.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "platform/host.h"

bool showLevelFolder(frmd2fe& form, const QString& folder) {
    // An empty text returns false without a message, so false alone does not mean that the user
    // was told something.
    if (folder.isEmpty()) return false;
    QString reason;
    if (form.Dir1->setPath(folder, &reason)) return true;
    form.host.MessageBox(
        QStringLiteral("The level folder %1 can not be shown: %2").arg(folder, reason), Buttons::Ok,
        "Tarvolin");
    return false;
}

LevelSelection selectedLevels(frmd2fe& form) {
    LauncherState& s = form.state;
    LevelSelection levels{form.Dir1->path(), {}};
    // The loop runs on the shared counter, so a call leaves it at the list's length, whatever is
    // selected.
    for (s.counter = 0; s.counter < form.File1->count(); ++s.counter)
        if (form.File1->selected(s.counter)) levels.names << form.File1->text(s.counter);
    return levels;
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

void mnurefresh_Click(frmd2fe& form) {
    QString reason;
    // Before a folder is set there is nothing to read, so the refresh is skipped silently.
    if (!form.File1->path().isEmpty() && !form.File1->Refresh(&reason))
        form.host.MessageBox(unreadableFolderText(form.File1->path(), reason), Buttons::Ok,
                             "Tarvolin");
}

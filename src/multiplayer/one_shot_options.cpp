/*
 * Builds the wad text from the selected files of one kind, and empties it again together with the
 * other option fragments and their tick boxes. Both functions work on the launcher state held by
 * the form; appending keeps what is already there, so calls for several kinds add up.
 */
#include <QCheckBox>
#include <QDir>

#include "app/frmd2fe.h"
#include "multiplayer/network_launch.h"
#include "multiplayer/network_lines.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"

// The name's last three characters are upper-cased before comparing, so kind must be in capitals:
// "map.wad" matches "WAD".
void appendSelectedLevels(frmd2fe& form, const QString& kind) {
    LauncherState& s = form.state;
    for (s.counter = 0; s.counter < form.File1->count(); ++s.counter) {
        const QString name = form.File1->item(s.counter)->text();
        if (form.File1->selected(s.counter) && name.right(3).toUpper() == kind)
            s.wad += levelEntry(form.Dir1->path(), name, QDir::separator());
    }
}

// Unticking a box runs its own handler, which finds it unticked and only clears its fragment.
void clearOneShotOptions(frmd2fe& form) {
    LauncherState& s = form.state;
    s.wad.clear();
    form.File1->Refresh();
    s.extra.clear();
    form.chkextraparm->setChecked(false);
    form.chkrdemo->setChecked(false);
    form.chkpdemo->setChecked(false);
    s.demo.clear();
    s.nomonsters.clear();
    form.chknomonsters->setChecked(false);
    s.fast.clear();
    form.chkfast->setChecked(false);
    s.respawn.clear();
    form.chkrespawn->setChecked(false);
    s.load.clear();
    form.chkload->setChecked(false);
}

/*
 * Creates the level tab's controls on its page and stores them in the view, whose pointers are
 * null until then, so this must run before code that uses them. The numbers are left, top, width
 * and height in the classic form's units, not pixels.
 */
#include "app/level_tab/level_view.h"

#include <QLabel>
#include <QLineEdit>

#include "app/classic_controls.h"
#include "app/twips.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"

using namespace classic;

void buildLevelView(LevelView& view, QWidget* page) {
    view.Drive1 = placeControl<DriveList>(page, "Drive1", 120, 360, 1935, 315);
    view.Drive1->setAccessibleName("Drive");
    view.Dir1 = placeControl<DirList>(page, "Dir1", 120, 720, 1935, 2340);
    view.Dir1->setAccessibleName("Folder");
    // The map choice places itself just under this list's bottom edge, so a change here moves it
    // too.
    view.File2 = placeControl<FileList>(page, "File2", 120, 3120, 1935, 1260);
    view.File2->setPattern("*.txt");
    view.File2->setAccessibleName("Text files");
    view.File1 = placeControl<FileList>(page, "File1", 2160, 360, 1935, 3405);
    // The classic patterns, then level packs and patches; all in one name order.
    view.File1->setPattern("*.wad;*.map;*.game;*.zip;*.pk3;*.7z;*.rar;*.deh;*.bex");
    // Each plain click switches one row on or off, so several levels can be gathered without a
    // modifier key.
    view.File1->setSelectionMode(QAbstractItemView::MultiSelection);
    view.File1->setAccessibleName("Level files");
    view.Label12 = label(page, "Label12", "More External Levels:", 2160, 3840, 1815, 255);
    view.txtextrawads =
        textBox(page, "txtextrawads", "", "More External Levels:", 2160, 4080, 1935, 285);
    view.Label12->setBuddy(view.txtextrawads);
}

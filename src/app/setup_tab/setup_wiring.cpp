/*
 * Connects the set-up controls to their handlers in two stages. wireSetup links the level folder
 * menu entry at once and leaves the tab's own controls to a callback, since they do not exist
 * before the tab is built. The handlers then share the form's state and host.
 */
#include <QAction>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "app/setup_tab/game_location_setup.h"
#include "app/wiring.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "settings/legacy_cleanup.h"

namespace {
// The Setup tab opens on the folder the launcher started in, whenever it is first shown.
void wireSetupTab(frmd2fe& form, const QString& startFolder) {
    frmd2fe* f = &form;
    QObject::connect(form.Drive2, &DriveList::Change, f,
                     [f] { Drive2_Change(f->setupTab(), f->host); });
    QObject::connect(form.Dir2, &DirList::Change, f, [f] { Dir2_Change(f->setupTab()); });
    // A reread hands over the listing Dir2 already holds, without going through Dir2_Change.
    QObject::connect(form.Dir2, &DirList::Reread, f,
                     [f] { f->File3->reshowFolder(f->Dir2->listing()); });
    QObject::connect(
        form.Dir2, &DirList::unreadable, f, [f](const QString& folder, const QString& reason) {
            f->host.MessageBox(
                QStringLiteral("The folder %1 can not be read: %2").arg(folder, reason),
                Buttons::Ok, "Tarvolin");
        });
    // foundList is read at the click, so a list set after this connection is still seen.
    QObject::connect(form.btnsave, &QPushButton::clicked, f,
                     [f] { btnsave_Click(f->setupTab(), f->foundList, *f, f->host, f->state); });
    QObject::connect(form.btnmapdir, &QPushButton::clicked, f,
                     [f] { btnmapdir_Click(f->setupTab(), f->state, f->host); });
    QObject::connect(form.btnclearsettings, &QPushButton::clicked, f,
                     [f] { clearLegacySettings(f->host, f->host.legacyStore()); });

    // Comes after the connections, so that a Change signalled while the lists are placed reaches
    // its handler.
    showSetupFolder(form.setupTab(), startFolder);
    wireFoundList(form);
}
}  // namespace

// The current folder is captured during this call; changing it before the tab is first shown does
// not move the lists' starting point.
void wireSetup(frmd2fe& form) {
    frmd2fe* f = &form;
    QObject::connect(form.mnuleveldir, &QAction::triggered, f,
                     [f] { mnuleveldir_Click(f->Dir1->path(), f->state, f->host); });
    // The tab's controls are built when it is first shown.
    form.whenTabBuilt(frmd2fe::kSetupTab,
                      [f, folder = form.host.currentFolder()] { wireSetupTab(*f, folder); });
}

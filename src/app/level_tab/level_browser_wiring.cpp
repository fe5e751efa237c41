#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "app/level_tab/level_browser.h"
#include "app/text_viewer.h"
#include "app/wiring.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "platform/host.h"

namespace {
// At start the lists show the launcher's current drive and folder.
void showCurrentFolder(LevelView& view, Host& host) {
    const QString current = host.currentFolder();
    const bool blocked = view.Drive1->blockSignals(true);
    view.Drive1->setDrive(current);
    view.Drive1->blockSignals(blocked);
    QString reason;
    if (!view.Dir1->setPath(current, &reason))
        host.MessageBox(unreadableFolderText(current, reason), Buttons::Ok, "Tarvolin");
}

// The text list follows the level list's choice: the text files inside the chosen archives
// come after the folder's own.
void showChosenPackTexts(LevelView& view) {
    QStringList labels;
    for (const PackText& text : chosenPackTexts(view)) labels << text.label;
    view.File2->setExtraItems(labels);
}
}  // namespace

void wireLevelBrowser(frmd2fe& form) {
    linkFolderLists(form.host, form.Drive1, form.Dir1, {form.File1, form.File2});
    QObject::connect(form.File1, &FileList::DblClick, &form,
                     [&form] { File1_DblClick(form.levelView, form, form.host, form.state); });
    QObject::connect(form.File1, &FileList::rightButtonPressed, &form,
                     [&form](const QPoint& at) { form.mnuoptions->popup(at); });
    QObject::connect(form.mnurefresh, &QAction::triggered, &form,
                     [&form] { mnurefresh_Click(form.levelView, form.host); });
    QObject::connect(form.mnuemptypacks, &QAction::triggered, &form,
                     [&form] { mnuemptypacks_Click(form.host); });
    // The level list shown anew after its folder changed is followed once its choice is back.
    const auto packTexts = [&form] {
        if (!form.File1->reshowing()) showChosenPackTexts(form.levelView);
    };
    QObject::connect(form.File1->selectionModel(), &QItemSelectionModel::selectionChanged, &form,
                     packTexts);
    QObject::connect(form.File1->model(), &QAbstractItemModel::modelReset, &form, packTexts);
    QObject::connect(form.File1, &FileList::Reshown, &form, packTexts);
    // F5 reads the shown folders again.
    auto* reread = new QAction(&form);
    reread->setObjectName("rereadFolders");
    reread->setShortcut(QKeySequence(Qt::Key_F5));
    form.addAction(reread);
    QObject::connect(reread, &QAction::triggered, &form, [&form] {
        DirList* setupFolders = form.tabBuilt(frmd2fe::kSetupTab) ? form.setupView.Dir2 : nullptr;
        rereadShownFolders(form.levelView, setupFolders, form.host);
    });
    // The window has no menu for the folder list: its right button opens nothing.
    QObject::connect(form.btnrun, &QPushButton::clicked, &form,
                     [&form] { form.run(WindowRun::DoomEngine); });
    QObject::connect(form.btnrunbuild, &QPushButton::clicked, &form,
                     [&form] { form.run(WindowRun::BuildEngine); });
    // The button sits on the Setup tab, built when it is first shown.
    form.whenTabBuilt(frmd2fe::kSetupTab, [&form] {
        QObject::connect(form.btnfindwads, &QPushButton::clicked, &form,
                         [&form] { form.run(WindowRun::FindWads); });
    });
    showCurrentFolder(form.levelView, form.host);
}

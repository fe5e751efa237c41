#include "app/recent_folders_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QMenu>

#include "app/frmd2fe.h"
#include "app/level_tab/dropped_paths.h"
#include "app/level_tab/level_browser.h"
#include "app/wiring.h"
#include "launch/recent_folders.h"
#include "platform/host.h"

namespace {
// The menu lists the chosen game's folders as the settings file holds them now.
void fillRecentMenu(frmd2fe& form, QMenu* menu) {
    menu->clear();
    const QStringList folders = recentFolders(form.state, form.state.nameofgame);
    for (int i = 0; i < folders.size(); ++i) {
        // The number is the access key; an ampersand in a folder name stays a character.
        const QString caption =
            QStringLiteral("&%1 %2")
                .arg((i + 1) % 10)
                .arg(QDir::toNativeSeparators(folders[i]).replace(u'&', QStringLiteral("&&")));
        QAction* a = menu->addAction(caption);
        a->setData(folders[i]);
        QObject::connect(a, &QAction::triggered, menu, [&form, folder = folders[i]] {
            goToLevelFolder(form.levelView, form.host, folder);
        });
    }
    menu->setEnabled(!folders.isEmpty());
}

void goToFolder(frmd2fe& form) {
    const QString typed = form.host.InputBox("Folder or level file to show:", "Go to Folder");
    if (!typed.trimmed().isEmpty()) goToTypedPath(form, typed);
}
}  // namespace

void refreshRecentMenu(frmd2fe& form) {
    if (auto* menu = form.findChild<QMenu*>("mnurecent")) fillRecentMenu(form, menu);
}

void wireRecentFolders(frmd2fe& form) {
    auto* recent = new QMenu("Recent &Folders", &form);
    recent->setObjectName("mnurecent");
    form.mnufile->insertMenu(form.mnuexit, recent);
    form.mnufile->insertSeparator(form.mnuexit);
    form.mnuoptions->addSeparator();
    auto* go = form.mnuoptions->addAction("&Go to Folder...");
    go->setObjectName("mnugotofolder");
    go->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    go->setShortcutContext(Qt::WindowShortcut);
    form.addAction(go);
    form.mnuoptions->addMenu(recent);
    QObject::connect(go, &QAction::triggered, &form, [&form] { goToFolder(form); });
    // Filled when a game is chosen, after each run and whenever it opens, so that it and the
    // settings file agree.
    auto refill = [&form, recent] { fillRecentMenu(form, recent); };
    QObject::connect(recent, &QMenu::aboutToShow, recent, refill);
    QObject::connect(form.gameButtons, &QButtonGroup::buttonToggled, recent, refill);
    refill();
}

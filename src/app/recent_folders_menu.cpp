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
// "Go to Folder...": the folder or level file the user types.
void goToFolder(LevelView& view, WindowLinks& window, Host& host, const LauncherState& state) {
    const QString typed = host.InputBox("Folder or level file to show:", "Go to Folder");
    if (!typed.trimmed().isEmpty()) goToTypedPath(view, window, host, state, typed);
}
}  // namespace

// The menu lists the chosen game's folders as the settings file holds them now.
void fillRecentMenu(QMenu* menu, LevelView& view, Host& host, LauncherState& state) {
    menu->clear();
    const QStringList folders = recentFolders(state, state.nameofgame);
    for (int i = 0; i < folders.size(); ++i) {
        // The number is the access key; an ampersand in a folder name stays a character.
        const QString caption =
            QStringLiteral("&%1 %2")
                .arg((i + 1) % 10)
                .arg(QDir::toNativeSeparators(folders[i]).replace(u'&', QStringLiteral("&&")));
        QAction* a = menu->addAction(caption);
        a->setData(folders[i]);
        QObject::connect(a, &QAction::triggered, menu, [&view, &host, folder = folders[i]] {
            goToLevelFolder(view, host, folder);
        });
    }
    menu->setEnabled(!folders.isEmpty());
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
    QObject::connect(go, &QAction::triggered, &form,
                     [&form] { goToFolder(form.levelView, form, form.host, form.state); });
    // Filled when a game is chosen, after each run and whenever it opens, so that it and the
    // settings file agree.
    auto refill = [&form, recent] {
        fillRecentMenu(recent, form.levelView, form.host, form.state);
    };
    QObject::connect(recent, &QMenu::aboutToShow, recent, refill);
    QObject::connect(form.gameButtons, &QButtonGroup::buttonToggled, recent, refill);
    refill();
}

/*
 * Builds the Play Sets menu and fills its lower part with one group of items per set. The fixed
 * items come first and end in a separator, which marks where the sets begin; buildPlaySetsMenu
 * must therefore run before fillSetItems, which may then be called again and again.
 */
#include "app/play_sets/play_sets_view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "games/game_table.h"
#include "platform/path_text.h"

void buildPlaySetsMenu(PlaySetsView& view, QMenuBar* bar, QMenu* before) {
    auto* menu = new QMenu(QStringLiteral("&Play Sets"), bar);
    menu->setObjectName("mnuplaysets");
    view.mnuplaysets = menu;
    bar->insertMenu(before->menuAction(), menu);

    view.mnusaveset = menu->addAction(QStringLiteral("Save as Play Set…"));
    view.mnusaveset->setObjectName("mnusaveset");
    view.mnumanagesets = menu->addAction(QStringLiteral("Manage Play Sets…"));
    view.mnumanagesets->setObjectName("mnumanagesets");
    view.mnuloadorder = menu->addAction(QStringLiteral("Load Order…"));
    view.mnuloadorder->setObjectName("mnuloadorder");
    view.mnurunagain = menu->addAction(QStringLiteral("Run Again"));
    view.mnurunagain->setObjectName("mnurunagain");
    view.mnurunagain->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    view.mnurunagain->setShortcutContext(Qt::WindowShortcut);
    // Greyed until a last run is known or a sets file may hold one.
    view.mnurunagain->setEnabled(false);
    view.setsStart = menu->addSeparator();
    view.setsStart->setObjectName("mnusetsstart");
}

QString setGameName(const PlaySet& set) {
    // A section that the game table does not know is shown as it stands.
    const GameProfile* game = gameBySection(set.game);
    // The run button's caption names the game: "Run Doom2".
    return game ? QString::fromLatin1(game->runCaption).mid(4) : set.game;
}

QString menuText(const QString& name) {
    QString text = shownPath(name);
    return text.replace(u'&', QStringLiteral("&&"));
}

void addSetItems(QMenu* menu, const PlaySet& set, const SetAction& start,
                 const SetItemsAdder& besides) {
    QAction* item = menu->addAction(menuText(set.name));
    item->setObjectName("mnuset");
    item->setStatusTip(QStringLiteral("%1 with %2").arg(setGameName(set), shownPath(set.program)));
    // The set and start are copied, since the caller's list may be gone by the time the item is
    // chosen.
    QObject::connect(item, &QAction::triggered, menu, [set, start] { start(set); });
    if (besides) besides(*menu, set);
}

void fillSetItems(PlaySetsView& view, const QList<PlaySet>& sets, const SetAction& start,
                  const SetItemsAdder& besides) {
    QMenu* menu = view.mnuplaysets;
    const QList<QAction*> actions = menu->actions();
    // With the four fixed items at 0 to 3 and the separator at 4, the sets' items start at 5. What
    // besides added lies there too and is cleared with them.
    const qsizetype first = actions.indexOf(view.setsStart) + 1;
    for (qsizetype i = first; i < actions.size(); ++i) {
        menu->removeAction(actions[i]);
        // Deletion waits for the event loop, so an action whose signal is still being handled is
        // not destroyed under it.
        actions[i]->deleteLater();
    }
    // With no sets the separator is hidden but stays in the menu as the marker for the next fill.
    view.setsStart->setVisible(!sets.isEmpty());
    for (const PlaySet& set : sets) addSetItems(menu, set, start, besides);
}

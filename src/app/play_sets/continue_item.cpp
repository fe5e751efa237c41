#include "app/play_sets/continue_item.h"

#include <QAction>
#include <QMenu>

#include "sets/set_continue.h"

QAction* addContinueItem(QMenu& menu, const PlaySet& set, const LauncherState& state,
                         std::function<void(const SetRunInput&)> start) {
    // An ampersand in the name is shown as it is, not taken for a shortcut.
    QString shown = set.name;
    shown.replace(u'&', QLatin1String("&&"));
    QAction* item = menu.addAction(QStringLiteral("Continue %1").arg(shown));
    item->setObjectName(QStringLiteral("mnucontinue"));
    const bool saved = setHasSaves(set, state);
    item->setEnabled(saved);
    item->setToolTip(saved ? QStringLiteral("Starts the set and loads its newest save")
                           : QStringLiteral("The set has no save yet"));
    // The newest save is looked for again when chosen: the game may have saved since.
    QObject::connect(item, &QAction::triggered, item, [set, &state, start = std::move(start)] {
        start(continueRunInput(set, state));
    });
    return item;
}

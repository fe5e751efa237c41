/*
 * Adds a checkable menu item that mirrors a stored setting: opening the menu rereads the value, a
 * click writes it, and a failed write is reported and the tick set back.
 */
#include "app/options_tick.h"

#include <QAction>
#include <QMenu>

#include "platform/host.h"

namespace {
void showTick(QAction* item, const OptionsTick& tick) {
    // Listeners to the item must not take a refresh for a change; the earlier blocking state is
    // put back afterwards.
    const bool blocked = item->blockSignals(true);
    item->setChecked(tick.shown());
    item->blockSignals(blocked);
}

void keepTick(QAction* item, const OptionsTick& tick, Host& host, bool ticked) {
    QString reason;
    if (tick.keep(ticked, &reason)) return;
    host.MessageBox(QStringLiteral("The settings could not be saved in %1: %2")
                        .arg(tick.settingsFile(), reason),
                    Buttons::Ok, QStringLiteral("Tarvolin"));
    showTick(item, tick);
}
}  // namespace

QAction* addOptionsTick(QMenu& menu, QAction* before, Host& host, OptionsTick tick) {
    auto* item = new QAction(tick.text, &menu);
    item->setObjectName(tick.objectName);
    item->setCheckable(true);
    item->setChecked(tick.tickedAtFirst);
    if (!tick.toolTip.isEmpty()) item->setToolTip(tick.toolTip);
    menu.insertAction(before, item);
    // Qt sends triggered for a user's choice but not for setChecked, so a refresh is not written
    // back.
    QObject::connect(item, &QAction::triggered, item,
                     [item, tick, &host](bool ticked) { keepTick(item, tick, host, ticked); });
    QObject::connect(&menu, &QMenu::aboutToShow, item, [item, tick] { showTick(item, tick); });
    return item;
}

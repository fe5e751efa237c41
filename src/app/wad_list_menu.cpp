#include <QAction>
#include <QMenu>

#include "app/frmd2fe.h"
#include "app/wiring.h"
#include "launch/wad_list.h"
#include "platform/host.h"

namespace {
// The tick shows what the settings file holds now, also when another copy changed it.
void showTick(QAction* tick, LauncherState& state) {
    const bool blocked = tick->blockSignals(true);
    tick->setChecked(wadListShownBeforeRun(state.inifile, state.inibuf));
    tick->blockSignals(blocked);
}

void keepTick(QAction* tick, bool shown, LauncherState& state, Host& host) {
    QString reason;
    if (keepWadListShown(state.inifile, state.inibuf, shown, &reason)) return;
    host.MessageBox(
        QStringLiteral("The settings could not be saved in %1: %2").arg(state.inifile, reason),
        Buttons::Ok, QStringLiteral("Tarvolin"));
    showTick(tick, state);
}
}  // namespace

void wireWadListOption(frmd2fe& form) {
    auto* tick = new QAction(QStringLiteral("Show the WAD List Before a Run"), &form);
    tick->setObjectName("mnushowwadlist");
    tick->setCheckable(true);
    tick->setChecked(true);
    form.mnuoptions->insertAction(form.mnuleveldir, tick);
    // Only the user's choice is written, never what the menu was shown with.
    QObject::connect(tick, &QAction::triggered, &form,
                     [&form, tick](bool shown) { keepTick(tick, shown, form.state, form.host); });
    QObject::connect(form.mnuoptions, &QMenu::aboutToShow, tick,
                     [&form, tick] { showTick(tick, form.state); });
}

#include "app/saves_option/keep_saves_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "app/frmd2fe.h"
#include "launch/set_saves.h"
#include "platform/host.h"
#include "sets/play_set_store.h"

namespace {
bool anyPlaySet(const QString& settingsFile) {
    return !PlaySetStore(QFileInfo(settingsFile).absolutePath()).list().isEmpty();
}

// The tick shows the settings file as it is now, also when another copy changed it.
void showTick(QAction* tick, const QString& settingsFile) {
    const bool blocked = tick->blockSignals(true);
    tick->setChecked(keepSavesApartShown(settingsFile, anyPlaySet(settingsFile)));
    tick->blockSignals(blocked);
}

void keepTick(QAction* tick, const QString& settingsFile, Host& host, bool keep) {
    QString reason;
    if (keepSavesApartChosen(settingsFile, keep, &reason)) return;
    host.MessageBox(
        QStringLiteral("The settings could not be saved in %1: %2").arg(settingsFile, reason),
        Buttons::Ok, QStringLiteral("Tarvolin"));
    showTick(tick, settingsFile);
}
}  // namespace

void wireKeepSavesOption(frmd2fe& form) {
    auto* tick = new QAction(QStringLiteral("Keep Saves Apart"), &form);
    tick->setObjectName("mnukeepsaves");
    tick->setCheckable(true);
    tick->setToolTip(QStringLiteral(
        "Each play set keeps its saves in a folder of its own, apart from your other saves"));
    form.mnuoptions->insertAction(form.mnuleveldir, tick);
    LauncherState& s = form.state;
    Host& host = form.host;
    QObject::connect(tick, &QAction::triggered, &form,
                     [tick, &s, &host](bool keep) { keepTick(tick, s.inifile, host, keep); });
    QObject::connect(form.mnuoptions, &QMenu::aboutToShow, tick,
                     [tick, &s] { showTick(tick, s.inifile); });
}

/*
 * Moves the DOSBox choices between the Setup tab's controls and the settings file. Loading fills
 * the controls, and each handler passes its control's value to keep, which writes only a value
 * that differs from the stored one.
 */
#include "app/setup_tab/dosbox_setup.h"

#include <QCheckBox>
#include <QLineEdit>

#include "app/setup_tab/setup_view.h"
#include "platform/host.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {

const QString kSection = QStringLiteral("DOSBox");
const QString kProgramKey = QStringLiteral("program");
const QString kOwnSettingsKey = QStringLiteral("usemysettings");

#ifdef Q_OS_WIN
const QString kProgramFilter = QStringLiteral("Programs | *.exe");
#else
const QString kProgramFilter = QStringLiteral("Programs | *");
#endif

// A key not yet stored reads as def, so a value equal to the default is not written: an unticked
// box gives "0" and leaves the file alone, a ticked one gives "1" and is stored. After that,
// unticking stores "0".
void keep(LauncherState& s, Host& host, const QString& key, const QString& value,
          const QString& def) {
    if (ReadSetting(s.inifile, s.inibuf, kSection, key, def) == value) return;
    QString reason;
    if (!WriteSetting(s.inifile, kSection, key, value, &reason))
        host.MessageBox(
            QStringLiteral("The settings could not be saved in %1: %2").arg(s.inifile, reason),
            Buttons::Ok, QStringLiteral("Tarvolin"));
}

}  // namespace

void loadDosboxSetup(SetupView& view, LauncherState& state) {
    LauncherState& s = state;
    // setChecked emits toggled when the tick changes, which would run the click handler for a
    // value just read.
    const bool blocked = view.chkdosboxconf->blockSignals(true);
    view.txtdosbox->setText(ReadSetting(s.inifile, s.inibuf, kSection, kProgramKey, QString()));
    view.chkdosboxconf->setChecked(
        ReadSetting(s.inifile, s.inibuf, kSection, kOwnSettingsKey, "0") == u"1");
    view.chkdosboxconf->blockSignals(blocked);
}

void txtdosbox_Change(SetupView& view, LauncherState& state, Host& host) {
    keep(state, host, kProgramKey, view.txtdosbox->text().trimmed(), QString());
}

void btndosbox_Click(SetupView& view, LauncherState& state, Host& host) {
    const QString chosen = host.chooseOpenFile(QStringLiteral("Choose DOSBox"), kProgramFilter);
    if (chosen.isEmpty()) return;
    // setText does not emit editingFinished, so the change handler is called by hand.
    view.txtdosbox->setText(chosen);
    txtdosbox_Change(view, state, host);
}

void chkdosboxconf_Click(SetupView& view, LauncherState& state, Host& host) {
    keep(state, host, kOwnSettingsKey, view.chkdosboxconf->isChecked() ? "1" : "0", "0");
}

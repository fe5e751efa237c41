#include "app/setup_tab/dosbox_setup.h"

#include <QCheckBox>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "platform/host.h"
#include "settings/settings_file.h"

namespace {

const QString kSection = QStringLiteral("DOSBox");
const QString kProgramKey = QStringLiteral("program");
const QString kOwnSettingsKey = QStringLiteral("usemysettings");

#ifdef Q_OS_WIN
const QString kProgramFilter = QStringLiteral("Programs | *.exe");
#else
const QString kProgramFilter = QStringLiteral("Programs | *");
#endif

void keep(frmd2fe& form, const QString& key, const QString& value, const QString& def) {
    LauncherState& s = form.state;
    if (ReadSetting(s.inifile, s.inibuf, kSection, key, def) == value) return;
    QString reason;
    if (!WriteSetting(s.inifile, kSection, key, value, &reason))
        form.host.MessageBox(
            QStringLiteral("The settings could not be saved in %1: %2").arg(s.inifile, reason),
            Buttons::Ok, QStringLiteral("Tarvolin"));
}

}  // namespace

void loadDosboxSetup(frmd2fe& form) {
    LauncherState& s = form.state;
    const bool blocked = form.chkdosboxconf->blockSignals(true);
    form.txtdosbox->setText(ReadSetting(s.inifile, s.inibuf, kSection, kProgramKey, QString()));
    form.chkdosboxconf->setChecked(
        ReadSetting(s.inifile, s.inibuf, kSection, kOwnSettingsKey, "0") == u"1");
    form.chkdosboxconf->blockSignals(blocked);
}

void txtdosbox_Change(frmd2fe& form) {
    keep(form, kProgramKey, form.txtdosbox->text().trimmed(), QString());
}

void btndosbox_Click(frmd2fe& form) {
    const QString chosen =
        form.host.chooseOpenFile(QStringLiteral("Choose DOSBox"), kProgramFilter);
    if (chosen.isEmpty()) return;
    form.txtdosbox->setText(chosen);
    txtdosbox_Change(form);
}

void chkdosboxconf_Click(frmd2fe& form) {
    keep(form, kOwnSettingsKey, form.chkdosboxconf->isChecked() ? "1" : "0", "0");
}

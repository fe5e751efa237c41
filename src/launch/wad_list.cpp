#include "launch/wad_list.h"

#include <QLineEdit>

#include "app/frmd2fe.h"
#include "launch/planned_start.h"
#include "platform/host.h"
#include "settings/settings_file.h"

namespace {
const QString kSection = QStringLiteral("Options");
const QString kKey = QStringLiteral("showwadlist");
}  // namespace

bool wadListShownBeforeRun(LauncherState& state) {
    return ReadSetting(state, kSection, kKey, QStringLiteral("1")) != u"0";
}

bool keepWadListShown(LauncherState& state, bool shown, QString* reason) {
    if (wadListShownBeforeRun(state) == shown) return true;
    return WriteSetting(state.inifile, kSection, kKey,
                        shown ? QStringLiteral("1") : QStringLiteral("0"), reason);
}

void FindWads(frmd2fe& form) {
    LauncherState& s = form.state;
    s.wad = plannedWadList(form);
    form.txtfindwads->setText(s.wad);
    if (wadListShownBeforeRun(s)) form.host.MessageBox(form.txtfindwads->text(), Buttons::Ok);
}

#include "launch/wad_list.h"

#include "launch/planned_start.h"
#include "launch/run_window.h"
#include "platform/host.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {
const QString kSection = QStringLiteral("Options");
const QString kKey = QStringLiteral("showwadlist");
}  // namespace

bool wadListShownBeforeRun(const QString& inifile, QString& inibuf) {
    return ReadSetting(inifile, inibuf, kSection, kKey, QStringLiteral("1")) != u"0";
}

bool keepWadListShown(const QString& inifile, QString& inibuf, bool shown, QString* reason) {
    if (wadListShownBeforeRun(inifile, inibuf) == shown) return true;
    return WriteSetting(inifile, kSection, kKey, shown ? QStringLiteral("1") : QStringLiteral("0"),
                        reason);
}

QString FindWads(const RunSelection& in, LauncherState& s, Host& host, RunWindow& window) {
    return FindWads(in, plannedPackFiles(in), s, host, window);
}

QString FindWads(const RunSelection& in, const RunFiles& packs, LauncherState& s, Host& host,
                 RunWindow& window) {
    s.wad = plannedWadList(in, s, packs);
    // The list goes through its box and is read back from there: the box is what the user is
    // shown and what the Doom-engine run starts, so a list the box can not hold whole is the
    // same cut list in both places.
    const QString held = window.holdWadList(s.wad);
    if (wadListShownBeforeRun(s.inifile, s.inibuf)) host.MessageBox(held, Buttons::Ok);
    return held;
}

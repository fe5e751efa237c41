#include "launch/wad_list.h"

#include "launch/planned_start.h"
#include "launch/run_window.h"
#include "platform/host.h"
#include "shared/launcher_state.h"

QString FindWads(const RunSelection& in, LauncherState& s, Host& host, RunWindow& window) {
    s.wad = plannedWadList(in, s);
    // The list goes through its box and is read back from there: the box is what the user is
    // shown and what the Doom-engine run starts, so a list the box can not hold whole is the
    // same cut list in both places.
    const QString held = window.holdWadList(s.wad);
    host.MessageBox(held, Buttons::Ok);
    return held;
}

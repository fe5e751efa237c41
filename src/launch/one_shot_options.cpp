#include "launch/one_shot_options.h"

#include "launch/run_window.h"
#include "shared/launcher_state.h"

// Clearing a box runs its own action (which empties the same fragment); the order is the
// classic one, so those actions see the state they always saw.
void switchOffOneShotOptions(LauncherState& s, Engine engine, RunWindow& window) {
    s.wad.clear();
    window.refreshLevelList();
    s.extra.clear();
    window.untick(OneShotBox::chkextraparm);
    window.untick(OneShotBox::chkrdemo);
    window.untick(OneShotBox::chkpdemo);
    s.demo.clear();
    s.nomonsters.clear();
    window.untick(OneShotBox::chknomonsters);
    s.fast.clear();
    window.untick(OneShotBox::chkfast);
    s.respawn.clear();
    window.untick(OneShotBox::chkrespawn);
    s.load.clear();
    window.untick(OneShotBox::chkload);
    if (engine != Engine::Build) return;
    window.untick(OneShotBox::chkusegrp);
    s.exgrp.clear();
    window.untick(OneShotBox::chkusecon);
    s.excon.clear();
}

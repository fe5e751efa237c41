#include "launch/one_shot_options.h"

#include <QCheckBox>

#include "app/frmd2fe.h"
#include "launch/level_browser.h"

// Clearing a box runs its own action (which empties the same fragment); the order is the
// classic one, so those actions see the state they always saw.
void switchOffOneShotOptions(frmd2fe& form, Engine engine) {
    LauncherState& s = form.state;
    s.wad.clear();
    mnurefresh_Click(form);
    s.extra.clear();
    form.chkextraparm->setChecked(false);
    form.chkrdemo->setChecked(false);
    form.chkpdemo->setChecked(false);
    s.demo.clear();
    s.nomonsters.clear();
    form.chknomonsters->setChecked(false);
    s.fast.clear();
    form.chkfast->setChecked(false);
    s.respawn.clear();
    form.chkrespawn->setChecked(false);
    s.load.clear();
    form.chkload->setChecked(false);
    if (engine != Engine::Build) return;
    form.chkusegrp->setChecked(false);
    s.exgrp.clear();
    form.chkusecon->setChecked(false);
    s.excon.clear();
}

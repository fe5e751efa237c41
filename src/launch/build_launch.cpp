#include "launch/build_launch.h"

#include <QDir>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "launch/launch_lines.h"
#include "launch/level_browser.h"
#include "launch/level_check.h"
#include "launch/one_shot_options.h"
#include "platform/host.h"
#include "platform/program_start.h"

void RunBuildEngine(frmd2fe& form) {
    LauncherState& s = form.state;
    if (s.gameexe == "nogame") {
        form.host.MessageBox("You have not chosen a game.", Buttons::Ok, "Tarvolin");
        return;
    }
    if (!selectedLevelsPresent(form, "MAP")) return;
    s.wad += levelEntries(selectedLevels(form), "MAP", QDir::separator());
    const QString folderError = enterGameFolder(form.host, s.gamedrive, s.gamedir);
    form.minimize();
    const BuildLaunch in{.exe = form.txtexe->text(),
                         .maps = s.wad,
                         .demo = s.demo,
                         .duke3d = s.nameofgame == "duke3d",
                         .warp = form.txtwarp->text(),
                         .level = form.txtlevel->text(),
                         .skill = form.txtskill->text(),
                         .excon = s.excon,
                         .exgrp = s.exgrp};
    startGame(form.host, buildCommandLine(in), WindowStyle::MaximizedFocus, folderError);
    // Also after a failed start, so the options are as after any launch.
    switchOffOneShotOptions(form, Engine::Build);
}

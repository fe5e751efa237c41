#include "launch/build_launch.h"

#include <QDir>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "dos/dos_start.h"
#include "launch/launch_lines.h"
#include "launch/level_browser.h"
#include "launch/one_shot_options.h"
#include "platform/host.h"
#include "platform/program_start.h"

void RunBuildEngine(frmd2fe& form) {
    LauncherState& s = form.state;
    if (s.gameexe == "nogame") {
        form.host.MessageBox("You have not chosen a game.", Buttons::Ok, "Tarvolin");
        return;
    }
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
    // The Build-engine games read no response files: a line too long for DOS is refused.
    startGameProgram(
        form.host,
        {.commandLine = buildCommandLine(in), .longTail = LongTail::Refuse, .network = {}},
        WindowStyle::MaximizedFocus, folderError, readDosboxSettings(s));
    // Also after a failed start, so the options are as after any launch.
    switchOffOneShotOptions(form, Engine::Build);
}

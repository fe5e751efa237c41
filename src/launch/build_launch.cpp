#include "launch/build_launch.h"

#include "app/frmd2fe.h"
#include "dos/dos_start.h"
#include "launch/level_check.h"
#include "launch/one_shot_options.h"
#include "launch/planned_start.h"
#include "launch/recent_folders.h"
#include "platform/host.h"
#include "platform/program_start.h"

void RunBuildEngine(frmd2fe& form) {
    LauncherState& s = form.state;
    if (s.gameexe == "nogame") {
        form.host.MessageBox("You have not chosen a game.", Buttons::Ok, "Tarvolin");
        return;
    }
    if (!selectedLevelsPresent(form, "MAP")) return;
    // The packs first: one that can not be used starts nothing and changes nothing.
    const RunFiles packs = preparedPackFiles(form);
    if (!packs.error.isEmpty()) {
        form.host.MessageBox(packs.error, Buttons::Ok, "Tarvolin");
        return;
    }
    // Joined before anything moves: the line the command-line view showed.
    const QString commandLine = buildStartLine(form, packs);
    const QString folderError = enterGameFolder(form.host, s.gamedrive, s.gamedir);
    form.minimize();
    // The Build-engine games read no response files: a line too long for DOS is refused.
    const PacksHeld held(packs.packFolders);
    if (startGameProgram(form.host,
                         {.commandLine = commandLine, .longTail = LongTail::Refuse, .network = {}},
                         WindowStyle::MaximizedFocus, folderError, readDosboxSettings(s)))
        rememberLevelFolder(form);
    // Also after a failed start, so the options are as after any launch.
    switchOffOneShotOptions(form, Engine::Build);
}

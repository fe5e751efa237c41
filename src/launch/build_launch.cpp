#include "launch/build_launch.h"

#include "dos/dos_start.h"
#include "launch/level_check.h"
#include "launch/one_shot_options.h"
#include "launch/planned_start.h"
#include "launch/recent_folders.h"
#include "launch/run_window.h"
#include "launch/set_saves.h"
#include "platform/host.h"
#include "platform/program_start.h"
#include "shared/launcher_state.h"

void RunBuildEngine(const RunSelection& in, LauncherState& s, Host& host, RunWindow& window) {
    if (s.gameexe == "nogame") {
        host.MessageBox("You have not chosen a game.", Buttons::Ok, "Tarvolin");
        return;
    }
    s.counter = in.listed;
    if (!selectedLevelsPresent(in.levels, "MAP", host)) return;
    // A play set's saves folder that can't take them starts nothing.
    const SetSaves saves = setSavesOf(s, in.boxes.exe);
    if (!setSavesReady(saves, host)) return;
    // The packs first: one that can not be used starts nothing and changes nothing.
    const RunFiles packs = preparedPackFiles(in);
    if (!packs.error.isEmpty()) {
        host.MessageBox(packs.error, Buttons::Ok, "Tarvolin");
        return;
    }
    // Maps the chosen engine can't run: asked first, started only on Yes.
    if (!window.confirmMaps()) return;
    // Joined before anything moves: the line the command-line view showed.
    const QString commandLine = buildStartLine(in, s, packs);
    const QString folderError = enterGameFolder(host, s.gamedrive, s.gamedir);
    window.minimize();
    // The Build-engine games read no response files: a line too long for DOS is refused.
    const PacksHeld held(packs.packFolders);
    const DosboxSettings dosbox = readDosboxSettings(s);
    if (startWithSetSaves(saves, host, [&](std::function<void()> afterEnd) {
            return startGameProgram(host,
                                    {.commandLine = commandLine,
                                     .longTail = LongTail::Refuse,
                                     .network = {},
                                     .afterEnd = std::move(afterEnd)},
                                    WindowStyle::MaximizedFocus, folderError, dosbox);
        }))
        rememberLevelFolder(s, in.levels, window);
    // Also after a failed start, so the options are as after any launch.
    switchOffOneShotOptions(s, Engine::Build, window);
}

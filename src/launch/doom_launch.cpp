#include "launch/doom_launch.h"

#include "dos/dos_start.h"
#include "engines/data_file_check.h"
#include "launch/level_check.h"
#include "launch/one_shot_options.h"
#include "launch/planned_start.h"
#include "launch/recent_folders.h"
#include "launch/run_window.h"
#include "launch/set_saves.h"
#include "launch/wad_list.h"
#include "platform/host.h"
#include "platform/program_start.h"
#include "shared/launcher_state.h"

namespace {
void startDoomGame(const RunSelection& in, LauncherState& s, Host& host, RunWindow& window) {
    // A play set's saves folder that can't take them starts nothing either.
    const SetSaves saves = setSavesOf(s, in.boxes.exe);
    if (!setSavesReady(saves, host)) return;
    // The packs first: one that can not be used starts nothing and changes nothing.
    const RunFiles packs = preparedPackFiles(in);
    if (!packs.error.isEmpty()) {
        host.MessageBox(packs.error, Buttons::Ok, "Tarvolin");
        return;
    }
    const QString wadList = FindWads(in, packs, s, host, window);
    // Load Savegame ticked without a slot: ask once more; no answer starts without one. The
    // line is joined after the answer, which it holds.
    if (s.load == " -loadgame ") s.load = " -loadgame " + askedLoadValue(saves, host);
    const QString folderError = enterGameFolder(host, s.gamedrive, s.gamedir);
    window.minimize();
    // The WAD list the user was shown, joined as the command-line view joins it. A DOS game
    // gets a response file when its line is too long for DOS; it reads them.
    const PacksHeld held(packs.packFolders);
    const QString commandLine = doomStartLine(in, s, wadList, packs);
    const DosboxSettings dosbox = readDosboxSettings(s);
    if (startWithSetSaves(saves, host, [&](std::function<void()> afterEnd) {
            return startGameProgram(host,
                                    {.commandLine = commandLine,
                                     .longTail = LongTail::ResponseFile,
                                     .network = {},
                                     .afterEnd = std::move(afterEnd)},
                                    WindowStyle::NormalFocus, folderError, dosbox);
        }))
        rememberLevelFolder(s, in.levels, window);
    // Also after a failed start, so the options are as after any launch.
    switchOffOneShotOptions(s, Engine::Doom, window);
}
}  // namespace

void RunDoomEngine(const RunSelection& in, LauncherState& s, Host& host, RunWindow& window) {
    if (s.gameexe == "nogame" || s.gamedir.isEmpty()) {
        host.MessageBox("You have not chosen a game.", Buttons::Ok, "Tarvolin");
    } else if (const QString gone = goneDataFileProblem(s.iwad); !gone.isEmpty()) {
        // The engine would stop at once with a message of its own, or quietly pick other data.
        host.MessageBox(gone, Buttons::Ok, "Tarvolin");
    } else {
        // The level list is walked as the classic loops walk it, leaving the shared counter
        // at its length.
        s.counter = in.listed;
        if (selectedLevelsPresent(in.levels, "WAD", host) && window.confirmMaps())
            startDoomGame(in, s, host, window);
    }
    // Shown and active, but a minimised window stays minimised.
    window.showActive();
}

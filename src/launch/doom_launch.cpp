#include "launch/doom_launch.h"

#include <QLineEdit>

#include "app/frmd2fe.h"
#include "dos/dos_start.h"
#include "launch/launch_lines.h"
#include "launch/level_check.h"
#include "launch/one_shot_options.h"
#include "launch/planned_start.h"
#include "launch/recent_folders.h"
#include "launch/wad_list.h"
#include "platform/host.h"
#include "platform/program_start.h"

DoomLaunch doomChoices(const frmd2fe& form, const QString& wadList, const QString& patches) {
    const LauncherState& s = form.state;
    return {.exe = form.txtexe->text(),
            .iwad = iwadSwitch(s.iwad),
            .wadList = wadList,
            .patches = patches,
            .extra = s.extra,
            .demo = s.demo,
            .skill = form.txtskill->text(),
            .nomonsters = s.nomonsters,
            .fast = s.fast,
            .respawn = s.respawn,
            .warp = form.txtwarp->text(),
            .level = form.txtlevel->text(),
            .turbo = form.txtturbo->text(),
            .load = s.load,
            .sound = s.sound};
}

namespace {
void startDoomGame(frmd2fe& form) {
    LauncherState& s = form.state;
    // The packs first: one that can not be used starts nothing and changes nothing.
    const RunFiles packs = preparedPackFiles(form);
    if (!packs.error.isEmpty()) {
        form.host.MessageBox(packs.error, Buttons::Ok, "Tarvolin");
        return;
    }
    FindWads(form, packs);
    // Load Savegame ticked without a slot: ask once more; no answer starts without one.
    if (s.load == " -loadgame ")
        s.load = " -loadgame " + form.host.InputBox("Enter the numeric savegame slot (0-5)");
    const QString folderError = enterGameFolder(form.host, s.gamedrive, s.gamedir);
    form.minimize();
    // The WAD list the user was shown, joined as the command-line view joins it. A DOS game
    // gets a response file when its line is too long for DOS; it reads them.
    const PacksHeld held(packs.packFolders);
    if (startGameProgram(form.host,
                         {.commandLine = doomStartLine(form, form.txtfindwads->text(), packs),
                          .longTail = LongTail::ResponseFile,
                          .network = {}},
                         WindowStyle::NormalFocus, folderError, readDosboxSettings(s)))
        rememberLevelFolder(form);
    // Also after a failed start, so the options are as after any launch.
    switchOffOneShotOptions(form, Engine::Doom);
}
}  // namespace

void RunDoomEngine(frmd2fe& form) {
    const LauncherState& s = form.state;
    if (s.gameexe == "nogame" || s.gamedir.isEmpty())
        form.host.MessageBox("You have not chosen a game.", Buttons::Ok, "Tarvolin");
    else if (selectedLevelsPresent(form, "WAD"))
        startDoomGame(form);
    // Shown and active, but a minimised window stays minimised.
    form.show();
    form.activateWindow();
}

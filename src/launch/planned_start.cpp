#include "launch/planned_start.h"

#include <QDir>

#include "dos/dos_start.h"
#include "launch/game_program.h"
#include "launch/launch_lines.h"
#include "platform/command_line.h"
#include "shared/launcher_state.h"

DoomLaunch doomChoices(const OptionBoxes& boxes, const LauncherState& s, const QString& wadList) {
    const bool nativeEngine = isKnownNativeEngine(gameProgramFile(boxes.exe, s.gamedir));
    return {.exe = boxes.exe,
            .iwad = iwadSwitch(s.iwad),
            .wadList = wadListForProgram(wadList, nativeEngine),
            .extra = s.extra,
            .demo = s.demo,
            .skill = boxes.skill,
            .nomonsters = s.nomonsters,
            .fast = s.fast,
            .respawn = s.respawn,
            .warp = boxes.warp,
            .level = boxes.level,
            .turbo = boxes.turbo,
            .load = s.load,
            .sound = s.sound,
            .episodic = isEpisodicGame(s.nameofgame)};
}

QString plannedWadList(const RunSelection& in, const LauncherState& s) {
    // wad is empty between launches; whatever it holds goes in front, as the run has it.
    return "-file " + s.wad + levelEntries(in.levels, "WAD", QDir::separator()) + u' ' +
           in.extraWads;
}

QString doomStartLine(const RunSelection& in, const LauncherState& s, const QString& wadList) {
    return doomCommandLine(doomChoices(in.boxes, s, wadList));
}

QString buildStartLine(const RunSelection& in, const LauncherState& s) {
    const BuildLaunch line{.exe = in.boxes.exe,
                           .maps = s.wad + levelEntries(in.levels, "MAP", QDir::separator()),
                           .demo = s.demo,
                           .duke3d = s.nameofgame == "duke3d",
                           .warp = in.boxes.warp,
                           .level = in.boxes.level,
                           .skill = in.boxes.skill,
                           .excon = s.excon,
                           .exgrp = s.exgrp};
    return buildCommandLine(line);
}

bool plansAStart(const LauncherState& s) {
    // The Doom-engine run also wants the game's folder.
    return s.gameexe != "nogame" && (!s.gametype.isEmpty() || !s.gamedir.isEmpty());
}

QString plannedStartLine(const RunSelection& in, const LauncherState& s) {
    if (!plansAStart(s)) return {};
    if (!s.gametype.isEmpty()) return buildStartLine(in, s);
    return doomStartLine(in, s, plannedWadList(in, s));
}

QString shownStartLine(const RunSelection& in, LauncherState& s) {
    // The runs' own choice: the Doom-engine games read response files, the Build ones do not.
    const LongTail longTail = s.gametype.isEmpty() ? LongTail::ResponseFile : LongTail::Refuse;
    return shownLine(plannedStartLine(in, s), longTail, s);
}

QString shownLine(const QString& line, LongTail longTail, LauncherState& s) {
    if (line.isEmpty() || s.gamedir.isEmpty()) return line;
    const DosStartPlan plan =
        planGameStart({.commandLine = line, .longTail = longTail, .network = {}}, s.gamedir,
                      readDosboxSettings(s));
    if (!plan.dos) return line;
    if (!plan.error.isEmpty())
        return line + QStringLiteral("  [") + plan.error.section(u'\n', 0, 0) + u']';
    return joinArguments(QStringList{plan.dosbox} + plan.dosboxArguments) +
           QStringLiteral("  [in DOSBox: ") + plan.dosLine + u']';
}

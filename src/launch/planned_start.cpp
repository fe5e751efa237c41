#include "launch/planned_start.h"

#include <QDir>

#include "compat/level_suggestion.h"
#include "dos/dos_start.h"
#include "engines/engine_table.h"
#include "launch/build_port_line.h"
#include "launch/game_program.h"
#include "launch/launch_lines.h"
#include "launch/pack_lines.h"
#include "launch/set_saves.h"
#include "platform/command_line.h"
#include "shared/launcher_state.h"

namespace {
RunFiles packFiles(const RunSelection& in, bool prepare) {
    const LevelSelection& levels = in.levels;
    if (!choosesPacks(levels)) return {};
    // The reader comes from the program box, so the same levels can give other files once the user
    // types another program there.
    const PackReader reader = packReaderFor(in.boxes.exe, levels);
    return prepare ? preparedRunFiles(levels.folder, levels.names, reader, packCacheRoot())
                   : plannedRunFiles(levels.folder, levels.names, reader, packCacheRoot());
}

// The native Build port the Program box starts, or null for a DOS program or one the table
// does not know.
const EngineKind* nativeBuildPort(const QString& exeText, const QString& gameFolder) {
    const QString program = gameProgramFile(exeText, gameFolder);
    if (!isKnownNativeEngine(program)) return nullptr;
    const EngineKind* engine = engineOfProgram(program);
    return buildPortOf(engine) ? engine : nullptr;
}

// The file a Build-engine fragment (" /x" and the path, " /g" and the path) names.
QString fragmentFile(const QString& fragment) { return splitCommandLine(fragment).value(0).mid(2); }

// The demo to play back and the one to record, from the demo fragment: " -playdemo NAME
// -MAXDEMO 1024 " or " /rNAME.dmo ".
void demoFiles(const QString& demo, BuildChoices& c) {
    const QStringList words = splitCommandLine(demo);
    if (words.value(0) == QLatin1String("-playdemo"))
        c.playDemo = words.value(1);
    else if (words.value(0).startsWith(QLatin1String("/r")))
        c.recordDemo = words.value(0).mid(2);
}

PortLine portLine(const EngineKind& engine, const RunSelection& in, const LauncherState& s,
                  const RunFiles& packs) {
    const bool duke3d = s.nameofgame == "duke3d";
    BuildChoices c{
        .exe = in.boxes.exe,
        .maps = splitCommandLine(s.wad + levelEntries(in.levels, "MAP", QDir::separator()) +
                                 packMapEntries(packs)),
        .episode = duke3d ? in.boxes.warp : QString(),
        .level = duke3d ? in.boxes.level : QString(),
        .skill = in.boxes.skill,
        .con = fragmentFile(packCon(s.excon, packs)),
        .grp = fragmentFile(packGrp(s.exgrp, packs)),
        .gameFolder = s.gamedir};
    demoFiles(s.demo, c);
    return buildPortLine(QLatin1String(engine.program), *engine.build, c);
}

// The chosen compatibility level (its number, as the state holds it) after the engine's own
// switch; nothing for the engine's own level, an engine without the switch, or a level it has
// no name for.
QString levelFragment(const QString& program, const QString& chosen) {
    bool number = false;
    const int level = chosen.toInt(&number);
    if (!number) return {};
    const QStringList arguments = levelArguments(engineOfProgram(program), level);
    return arguments.isEmpty() ? QString() : u' ' + joinArguments(arguments);
}

QString plannedLine(const RunSelection& in, const LauncherState& s, const RunFiles& packs) {
    if (!s.gametype.isEmpty()) return buildStartLine(in, s, packs);
    return doomStartLine(in, s, plannedWadList(in, s, packs), packs);
}
}  // namespace

RunFiles plannedPackFiles(const RunSelection& in) { return packFiles(in, false); }
RunFiles preparedPackFiles(const RunSelection& in) { return packFiles(in, true); }

DoomLaunch doomChoices(const OptionBoxes& boxes, const LauncherState& s, const QString& wadList,
                       const QString& patches) {
    const QString program = gameProgramFile(boxes.exe, s.gamedir);
    const bool nativeEngine = isKnownNativeEngine(program);
    return {.exe = boxes.exe,
            .iwad = iwadSwitch(s.iwad),
            .wadList = wadListForProgram(wadList, nativeEngine),
            .patches = patches,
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
            .episodic = isEpisodicGame(s.nameofgame),
            .complevel = nativeEngine && !s.complevel.isEmpty()
                             ? levelFragment(program, s.complevel)
                             : QString()};
}

// The switch is there even when nothing is chosen or typed: the result is then "-file" and two
// blanks, so isEmpty can not tell an empty choice.
QString plannedWadList(const RunSelection& in, const LauncherState& s, const RunFiles& packs) {
    // wad is empty between launches; whatever it holds goes in front, as the run has it.
    return "-file " + s.wad + levelEntries(in.levels, "WAD", QDir::separator()) +
           packWadEntries(packs) + u' ' + in.extraWads;
}

QString doomStartLine(const RunSelection& in, const LauncherState& s, const QString& wadList,
                      const RunFiles& packs) {
    return withSetSaves(doomCommandLine(doomChoices(in.boxes, s, wadList, patchSwitch(packs))),
                        setSavesOf(s, in.boxes.exe));
}

QString buildStartLine(const RunSelection& in, const LauncherState& s, const RunFiles& packs) {
    if (const EngineKind* port = nativeBuildPort(in.boxes.exe, s.gamedir))
        return withSetSaves(portLine(*port, in, s, packs).line, setSavesOf(s, in.boxes.exe));
    const BuildLaunch line{
        .exe = in.boxes.exe,
        .maps = s.wad + levelEntries(in.levels, "MAP", QDir::separator()) + packMapEntries(packs),
        .demo = s.demo,
        .duke3d = s.nameofgame == "duke3d",
        .warp = in.boxes.warp,
        .level = in.boxes.level,
        .skill = in.boxes.skill,
        .excon = packCon(s.excon, packs),
        .exgrp = packGrp(s.exgrp, packs)};
    return buildCommandLine(line);
}

QStringList plannedStartNotes(const RunSelection& in, const LauncherState& s) {
    if (!plansAStart(s) || s.gametype.isEmpty()) return {};
    const EngineKind* port = nativeBuildPort(in.boxes.exe, s.gamedir);
    return port ? portLine(*port, in, s, plannedPackFiles(in)).leftOut : QStringList();
}

QString passThroughLine(const QString& exe, const QString& gameFolder, const QString& arguments) {
    const QString first = splitCommandLine(arguments).value(0);
    const EngineKind* port = nativeBuildPort(exe, gameFolder);
    if (!port || !isLevelKind(first, "MAP")) return exe + " -file " + arguments;
    const QString rest = argumentTextAfter(arguments, 1);
    return exe + u' ' + joinArguments(passThroughPortArguments(*port->build, {first})) +
           (rest.isEmpty() ? QString() : u' ' + rest);
}

bool plansAStart(const LauncherState& s) {
    // The Doom-engine run also wants the game's folder.
    return s.gameexe != "nogame" && (!s.gametype.isEmpty() || !s.gamedir.isEmpty());
}

QString plannedStartLine(const RunSelection& in, const LauncherState& s) {
    if (!plansAStart(s)) return {};
    return plannedLine(in, s, plannedPackFiles(in));
}

QString shownStartLine(const RunSelection& in, LauncherState& s) {
    if (!plansAStart(s)) return {};
    // The archives' directories are read once for the line and for what the view says of it.
    const RunFiles packs = plannedPackFiles(in);
    // Built before the packs' error is looked at, because a refused pack still shows the line,
    // followed by the first line of the reason.
    const QString line = plannedLine(in, s, packs);
    // A pack the run would refuse: the run starts nothing, and the view says why.
    if (!packs.error.isEmpty())
        return line + QStringLiteral("  [") + packs.error.section(u'\n', 0, 0) + u']';
    // The runs' own choice: the Doom-engine games read response files, the Build ones do not.
    const LongTail longTail = s.gametype.isEmpty() ? LongTail::ResponseFile : LongTail::Refuse;
    return shownLine(line, longTail, s);
}

QString shownLine(const QString& line, LongTail longTail, LauncherState& s) {
    // A Build-engine game can get here without a folder, since plansAStart asks for one only when
    // gametype is empty. The line then stays as joined.
    if (line.isEmpty() || s.gamedir.isEmpty()) return line;
    const DosStartPlan plan =
        planGameStart({.commandLine = line, .longTail = longTail, .network = {}}, s.gamedir,
                      readDosboxSettings(s));
    // This comes before the error test, so a plan's error is shown only for a DOS program.
    if (!plan.dos) return line;
    if (!plan.error.isEmpty())
        return line + QStringLiteral("  [") + plan.error.section(u'\n', 0, 0) + u']';
    return joinArguments(QStringList{plan.dosbox} + plan.dosboxArguments) +
           QStringLiteral("  [in DOSBox: ") + plan.dosLine + u']';
}

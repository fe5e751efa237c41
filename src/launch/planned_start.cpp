#include "launch/planned_start.h"

#include <QDir>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "dos/dos_start.h"
#include "launch/doom_launch.h"
#include "launch/launch_lines.h"
#include "launch/level_browser.h"
#include "launch/pack_lines.h"
#include "platform/command_line.h"

namespace {
RunFiles packFiles(const frmd2fe& form, bool prepare) {
    const LevelSelection levels = levelChoice(form);
    if (!choosesPacks(levels)) return {};
    const PackReader reader = packReaderFor(form.txtexe->text(), levels);
    return prepare ? preparedRunFiles(levels.folder, levels.names, reader, packCacheRoot())
                   : plannedRunFiles(levels.folder, levels.names, reader, packCacheRoot());
}
}  // namespace

RunFiles plannedPackFiles(const frmd2fe& form) { return packFiles(form, false); }
RunFiles preparedPackFiles(const frmd2fe& form) { return packFiles(form, true); }

QString plannedWadList(const frmd2fe& form, const RunFiles& packs) {
    // wad is empty between launches; whatever it holds goes in front, as the run has it.
    return "-file " + form.state.wad + levelEntries(levelChoice(form), "WAD", QDir::separator()) +
           packWadEntries(packs) + u' ' + form.txtextrawads->text();
}

QString doomStartLine(const frmd2fe& form, const QString& wadList, const RunFiles& packs) {
    return doomCommandLine(doomChoices(form, wadList, patchSwitch(packs)));
}

QString buildStartLine(const frmd2fe& form, const RunFiles& packs) {
    const LauncherState& s = form.state;
    const BuildLaunch in{.exe = form.txtexe->text(),
                         .maps = s.wad + levelEntries(levelChoice(form), "MAP", QDir::separator()) +
                                 packMapEntries(packs),
                         .demo = s.demo,
                         .duke3d = s.nameofgame == "duke3d",
                         .warp = form.txtwarp->text(),
                         .level = form.txtlevel->text(),
                         .skill = form.txtskill->text(),
                         .excon = packCon(s.excon, packs),
                         .exgrp = packGrp(s.exgrp, packs)};
    return buildCommandLine(in);
}

QString responseStartLine(const frmd2fe& form, const QString& fileName) {
    return responseRunLine(form.txtexe->text(), form.state.gamedir, fileName);
}

QString plannedStartLine(const frmd2fe& form) {
    const LauncherState& s = form.state;
    if (s.gameexe == "nogame") return {};
    const RunFiles packs = plannedPackFiles(form);
    if (!s.gametype.isEmpty()) return buildStartLine(form, packs);
    // The Doom-engine run also wants the game's folder.
    if (s.gamedir.isEmpty()) return {};
    return doomStartLine(form, plannedWadList(form, packs), packs);
}

QString shownStartLine(frmd2fe& form) {
    const QString line = plannedStartLine(form);
    LauncherState& s = form.state;
    if (line.isEmpty()) return line;
    // A pack the run would refuse: the run starts nothing, and the view says why.
    if (const RunFiles packs = plannedPackFiles(form); !packs.error.isEmpty())
        return line + QStringLiteral("  [") + packs.error.section(u'\n', 0, 0) + u']';
    if (s.gamedir.isEmpty()) return line;
    // The runs' own choice: the Doom-engine games read response files, the Build ones do not.
    const LongTail longTail = s.gametype.isEmpty() ? LongTail::ResponseFile : LongTail::Refuse;
    const DosStartPlan plan =
        planGameStart({.commandLine = line, .longTail = longTail, .network = {}}, s.gamedir,
                      readDosboxSettings(s));
    if (!plan.dos) return line;
    if (!plan.error.isEmpty())
        return line + QStringLiteral("  [") + plan.error.section(u'\n', 0, 0) + u']';
    return joinArguments(QStringList{plan.dosbox} + plan.dosboxArguments) +
           QStringLiteral("  [in DOSBox: ") + plan.dosLine + u']';
}

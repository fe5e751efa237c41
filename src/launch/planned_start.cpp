#include "launch/planned_start.h"

#include <QDir>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "dos/dos_start.h"
#include "launch/doom_launch.h"
#include "launch/launch_lines.h"
#include "launch/level_browser.h"
#include "platform/command_line.h"

QString plannedWadList(const frmd2fe& form) {
    // wad is empty between launches; whatever it holds goes in front, as the run has it.
    return "-file " + form.state.wad + levelEntries(levelChoice(form), "WAD", QDir::separator()) +
           u' ' + form.txtextrawads->text();
}

QString doomStartLine(const frmd2fe& form, const QString& wadList) {
    return doomCommandLine(doomChoices(form, wadList));
}

QString buildStartLine(const frmd2fe& form) {
    const LauncherState& s = form.state;
    const BuildLaunch in{.exe = form.txtexe->text(),
                         .maps = s.wad + levelEntries(levelChoice(form), "MAP", QDir::separator()),
                         .demo = s.demo,
                         .duke3d = s.nameofgame == "duke3d",
                         .warp = form.txtwarp->text(),
                         .level = form.txtlevel->text(),
                         .skill = form.txtskill->text(),
                         .excon = s.excon,
                         .exgrp = s.exgrp};
    return buildCommandLine(in);
}

QString responseStartLine(const frmd2fe& form, const QString& fileName) {
    return responseRunLine(form.txtexe->text(), form.state.gamedir, fileName);
}

QString plannedStartLine(const frmd2fe& form) {
    const LauncherState& s = form.state;
    if (s.gameexe == "nogame") return {};
    if (!s.gametype.isEmpty()) return buildStartLine(form);
    // The Doom-engine run also wants the game's folder.
    if (s.gamedir.isEmpty()) return {};
    return doomStartLine(form, plannedWadList(form));
}

QString shownStartLine(frmd2fe& form) {
    // The runs' own choice: the Doom-engine games read response files, the Build ones do not.
    const LongTail longTail =
        form.state.gametype.isEmpty() ? LongTail::ResponseFile : LongTail::Refuse;
    return shownLine(form, plannedStartLine(form), longTail);
}

QString shownLine(frmd2fe& form, const QString& line, LongTail longTail) {
    LauncherState& s = form.state;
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

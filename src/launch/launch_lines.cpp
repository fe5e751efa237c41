/*
 * Joins the text fragments of the launch lines without touching the disk or any shared state.
 * Level files become quoted entries, the entries become a WAD list, and that list goes with the
 * other fragments into the Doom line. The fragments bring their own blanks, so a change to one
 * must keep the blank at its start or end.
 */
#include "launch/launch_lines.h"

#include <algorithm>

#include "platform/command_line.h"

bool isLevelKind(const QString& name, const QString& kind) {
    // The kind has to be given in capitals, as only the name is converted; "e1m1.wad" then matches
    // "WAD".
    return name.right(3).toUpper() == kind;
}

QString levelEntry(const QString& folder, const QString& name, QChar separator) {
    return quoteArgument(folder + separator + name) + u' ';
}

QString levelEntries(const LevelSelection& levels, const QString& kind, QChar separator) {
    QString entries;
    for (const QString& name : levels.names)
        if (isLevelKind(name, kind)) entries += levelEntry(levels.folder, name, separator);
    return entries;
}

QString wadList(const LevelSelection& levels, const QString& extraWads, QChar separator) {
    return "-file " + levelEntries(levels, "WAD", separator) + u' ' + extraWads;
}

bool wadListNamesAFile(const QString& wadList) {
    QString files = wadList.trimmed();
    // Drops the five characters of "-file", so that a list of only the switch and blanks counts as
    // empty.
    if (files.startsWith(QLatin1String("-file"))) files.remove(0, 5);
    return !files.trimmed().isEmpty();
}

QString wadListForProgram(const QString& wadList, bool knownNativeEngine) {
    return knownNativeEngine && !wadListNamesAFile(wadList) ? QString() : wadList;
}

bool isEpisodicGame(const QString& section) { return section == "doom" || section == "heretic"; }

namespace {
bool holdsOneWord(const QString& text) {
    const QString word = text.trimmed();
    return !word.isEmpty() &&
           std::none_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); });
}
}  // namespace

QString warpSwitch(const QString& warp, const QString& level, bool episodic) {
    if (warp.trimmed().isEmpty()) return {};
    // "2" with an empty Level box gives " -warp 2 1". A box that holds "2 3" already names the
    // map, so it gets no added 1.
    if (episodic && level.trimmed().isEmpty() && holdsOneWord(warp)) return " -warp " + warp + " 1";
    return " -warp " + warp + u' ' + level;
}

QString iwadSwitch(const QString& iwadPath) {
    return iwadPath.isEmpty() ? QString() : "-iwad " + quoteArgument(iwadPath) + u' ';
}

QString doomArguments(const DoomLaunch& in) {
    // The data file's switch ends in a blank and the WAD list starts without one, so these two
    // must stay first and in this order. The skill and turbo switches are written whatever their
    // boxes hold.
    return in.iwad + in.wadList + in.patches + in.extra + in.demo + " -skill " + in.skill +
           in.nomonsters + in.fast + in.respawn + warpSwitch(in.warp, in.level, in.episodic) +
           " -turbo " + in.turbo + in.load + in.sound + in.complevel;
}

QString doomCommandLine(const DoomLaunch& in) { return in.exe + u' ' + doomArguments(in); }

QString buildCommandLine(const BuildLaunch& in) {
    const QString maps = in.maps.isEmpty() ? QString() : " -map " + in.maps;
    // Duke3D's values are glued to their switches: warp 1, level 3 and skill 2 give " /v1 /l3
    // /s2".
    const QString duke =
        in.duke3d ? " /v" + in.warp + " /l" + in.level + " /s" + in.skill : QString();
    return in.exe + u' ' + maps + in.demo + duke + in.excon + in.exgrp;
}

QString responseRunLine(const QString& exe, const QString& gameFolder, const QString& fileName) {
    // The @ stays outside the quotes: a folder with a blank gives doom2 @"/my games/run.res".
    return exe + " @" + quoteArgument(gameFolder + u'/' + fileName);
}

QString responseButtonCaption(const QString& name) { return "Save " + name + ".res"; }

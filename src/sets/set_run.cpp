/*
 * Turns a play set into the input of a run, turns the window's choice back into a set, and finds
 * which of a set's files have gone. setRunInput writes ticks and texts as command-line fragments
 * and playSetOf recovers them from such fragments, so the switch texts and the blanks in front of
 * them must stay alike in both. goneSetMessage puts the paths goneSetParts finds into words and
 * stays empty when there are none.
 */
#include "sets/set_run.h"

#include <QDir>
#include <QFileInfo>

#include "games/game_table.h"
#include "launch/game_program.h"
#include "packs/pack_files.h"
#include "platform/command_line.h"
#include "platform/path_text.h"

namespace {

// The fragments the option boxes' own actions store (the option switches, the prompts).
QString fragment(bool ticked, const char* text) {
    return ticked ? QString::fromLatin1(text) : QString();
}

QString externalFile(const SetFile& file, const char* switchText) {
    // A ticked file without a path gives no fragment, so playSetOf would read it back as unticked.
    if (!file.ticked || file.path.isEmpty()) return {};
    return QString::fromLatin1(switchText) + quoteArgument(file.path);
}

// Where the run looks for a level file: its name in the set's folder, joined as the level
// list's entries are.
QString levelPath(const PlaySet& set, const QString& name) {
    return set.levelFolder + QDir::separator() + name;
}

}  // namespace

SetRunInput setRunInput(const PlaySet& set, const LauncherState& base) {
    // Starts as a copy of the base state: a field not assigned below keeps the base's value.
    SetRunInput in{.selection = {}, .state = base};
    LevelSelection& levels = in.selection.levels;
    levels.folder = set.levelFolder;
    for (const SetFile& file : set.files)
        if (file.ticked) levels.names.append(file.path);
    // Counts the unticked files too: with three files, one of them unticked, names holds two and
    // listed is 3.
    in.selection.listed = int(set.files.size());
    in.selection.extraWads = set.extraWads;
    in.selection.boxes = {.exe = set.program,
                          .skill = set.skill,
                          .warp = set.warp,
                          .level = set.level,
                          .turbo = set.turbo};

    LauncherState& s = in.state;
    const GameProfile* game = gameBySection(set.game);
    // A game the table does not know keeps the set's own text as its name and gets an empty type.
    s.nameofgame = game ? QString::fromLatin1(game->section) : set.game;
    s.gametype = game ? QString::fromLatin1(game->kind) : QString();
    // The game's choice puts the stored program into the program box; the box is the set's.
    s.gameexe = set.program.isEmpty() ? QStringLiteral("nogame") : set.program;
    s.gamedir = set.programFolder;
    s.gamedrive = set.programDrive;
    s.iwad = set.dataFile;
    // Emptied, as the base state's own values would otherwise carry over into the set's run.
    s.wad.clear();
    s.demo.clear();
    s.nomonsters = fragment(set.nomonsters, " -nomonsters");
    s.fast = fragment(set.fast, " -fast");
    s.respawn = fragment(set.respawn, " -respawn");
    s.sound = fragment(set.sound, " -opl3 -phase");
    // A ticked box without text still gives one blank, so the fragment is not empty and playSetOf
    // sees the tick.
    s.extra = set.extraParms ? u' ' + set.extraText : QString();
    s.load = set.loadGame ? QStringLiteral(" -loadgame ") + set.loadSlot : QString();
    s.excon = externalFile(set.con, " /x");
    s.exgrp = externalFile(set.grp, " /g");
    s.playSet = set.name;
    s.complevel = set.complevel;
    return in;
}

namespace {

// The file a " /x" or " /g" fragment names: the path as quoteArgument wrote it, read back.
SetFile externalFileOf(const QString& fragment) {
    if (fragment.isEmpty()) return {};
    // mid(3) drops the blank, the slash and the letter: " /xmy.con" leaves "my.con" to be split.
    // value(0) gives an empty path when the split yields nothing.
    return {.path = splitCommandLine(fragment.mid(3)).value(0), .ticked = true};
}

// By the text alone: "btsx_e1.v2.zip" offers "btsx_e1.v2".
QString withoutExtension(const QString& name) { return QFileInfo(name).completeBaseName(); }

}  // namespace

PlaySet playSetOf(const QString& name, const RunSelection& choice, const LauncherState& s) {
    PlaySet set;
    set.name = name;
    set.game = s.nameofgame;
    set.program = choice.boxes.exe;
    set.programFolder = s.gamedir;
    set.programDrive = s.gamedrive;
    set.dataFile = s.iwad;
    set.levelFolder = choice.levels.folder;
    for (const QString& file : choice.levels.names)
        set.files.append({.path = file, .ticked = true});
    set.extraWads = choice.extraWads;
    set.con = externalFileOf(s.excon);
    set.grp = externalFileOf(s.exgrp);
    set.skill = choice.boxes.skill;
    set.warp = choice.boxes.warp;
    set.level = choice.boxes.level;
    set.turbo = choice.boxes.turbo;
    // For these switches a fragment that is not empty counts as a tick; its text is not compared.
    set.nomonsters = !s.nomonsters.isEmpty();
    set.fast = !s.fast.isEmpty();
    set.respawn = !s.respawn.isEmpty();
    set.sound = !s.sound.isEmpty();
    set.extraParms = !s.extra.isEmpty();
    // Takes off the one blank setRunInput puts in front; an empty fragment gives an empty text.
    set.extraText = s.extra.mid(1);
    const QLatin1StringView loadSwitch(" -loadgame ");
    // A load fragment of any other form leaves the tick off and the slot empty.
    set.loadGame = s.load.startsWith(loadSwitch);
    set.loadSlot = set.loadGame ? s.load.mid(loadSwitch.size()) : QString();
    set.complevel = s.complevel;
    return set;
}

QString offeredSetName(const RunSelection& choice) {
    const QStringList& names = choice.levels.names;
    for (const QString& name : names)
        if (packFormatOf(name) != PackFormat::None) return withoutExtension(name);
    return names.isEmpty() ? QString() : withoutExtension(names.first());
}

QStringList goneSetParts(const PlaySet& set) {
    QStringList gone;
    auto check = [&](const QString& path) {
        // An empty path names no file, so it is passed over and not reported as gone.
        if (!path.isEmpty() && !isPlainFile(path)) gone.append(path);
    };
    check(startedProgramFile(set.program, set.programFolder));
    check(set.dataFile);
    // Unticked files are not checked, since setRunInput leaves them out of the run.
    for (const SetFile& file : set.files)
        if (file.ticked) check(levelPath(set, file.path));
    for (const SetFile* file : {&set.con, &set.grp})
        if (file->ticked) check(file->path);
    return gone;
}

QString goneSetMessage(const PlaySet& set) {
    const QStringList gone = goneSetParts(set);
    if (gone.isEmpty()) return {};
    QStringList shown;
    for (const QString& path : gone) shown.append(shownPath(QDir::toNativeSeparators(path)));
    // One arg() call fills all four places in a single pass, so a set name or path that holds "%2"
    // is shown as it is. Chained calls would replace it.
    return QStringLiteral("The play set \"%1\" can not start: %2 %3 gone:\n%4")
        .arg(shownPath(set.name),
             gone.size() == 1 ? QStringLiteral("this file") : QStringLiteral("these files"),
             gone.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"), shown.join(u'\n'));
}

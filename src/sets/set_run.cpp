#include "sets/set_run.h"

#include <QDir>

#include "games/game_table.h"
#include "launch/game_program.h"
#include "platform/command_line.h"
#include "platform/path_text.h"

namespace {

// The fragments the option boxes' own actions store (the option switches, the prompts).
QString fragment(bool ticked, const char* text) {
    return ticked ? QString::fromLatin1(text) : QString();
}

QString externalFile(const SetFile& file, const char* switchText) {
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
    SetRunInput in{.selection = {}, .state = base};
    LevelSelection& levels = in.selection.levels;
    levels.folder = set.levelFolder;
    for (const SetFile& file : set.files)
        if (file.ticked) levels.names.append(file.path);
    in.selection.listed = int(set.files.size());
    in.selection.extraWads = set.extraWads;
    in.selection.boxes = {.exe = set.program,
                          .skill = set.skill,
                          .warp = set.warp,
                          .level = set.level,
                          .turbo = set.turbo};

    LauncherState& s = in.state;
    const GameProfile* game = gameBySection(set.game);
    s.nameofgame = game ? QString::fromLatin1(game->section) : set.game;
    s.gametype = game ? QString::fromLatin1(game->kind) : QString();
    // The game's choice puts the stored program into the program box; the box is the set's.
    s.gameexe = set.program.isEmpty() ? QStringLiteral("nogame") : set.program;
    s.gamedir = set.programFolder;
    s.gamedrive = set.programDrive;
    s.iwad = set.dataFile;
    s.wad.clear();
    s.demo.clear();
    s.nomonsters = fragment(set.nomonsters, " -nomonsters");
    s.fast = fragment(set.fast, " -fast");
    s.respawn = fragment(set.respawn, " -respawn");
    s.sound = fragment(set.sound, " -opl3 -phase");
    s.extra = set.extraParms ? u' ' + set.extraText : QString();
    s.load = set.loadGame ? QStringLiteral(" -loadgame ") + set.loadSlot : QString();
    s.excon = externalFile(set.con, " /x");
    s.exgrp = externalFile(set.grp, " /g");
    return in;
}

QStringList goneSetParts(const PlaySet& set) {
    QStringList gone;
    auto check = [&](const QString& path) {
        if (!path.isEmpty() && !isPlainFile(path)) gone.append(path);
    };
    check(gameProgramFile(set.program, set.programFolder));
    check(set.dataFile);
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
    return QStringLiteral("The play set \"%1\" can not start: %2 %3 gone:\n%4")
        .arg(shownPath(set.name),
             gone.size() == 1 ? QStringLiteral("this file") : QStringLiteral("these files"),
             gone.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"), shown.join(u'\n'));
}

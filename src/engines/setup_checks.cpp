/*
 * Compares games as bit masks: the program's name gives the games it plays, the settings section
 * gives a game widened to its family, and an overlap means the two fit. The other functions deal
 * with data files: which one a game needs, whether the search found any, and what to tell the
 * user. They keep no state and only return their answers.
 */
#include "engines/setup_checks.h"

#include <QDir>

#include "engines/engine_table.h"
#include "engines/game_data.h"

namespace {
// The games a program of the tables plays, or 0 when the tables do not know it.
unsigned gamesOfProgram(const QString& programName) {
    if (const EngineKind* engine = engineByFileName(programName)) return engine->games;
    if (const DosGame* game = dosGameByFileName(programName))
        return gameBit(QLatin1String(game->section));
    return 0;
}

// A game with the games it shares its programs with: Doom's programs play Doom II too.
unsigned familyOf(const QString& section) {
    const unsigned bit = gameBit(section);
    return (bit & (kDoom | kDoom2)) ? (kDoom | kDoom2) : bit;
}
}  // namespace

QString foreignProgramQuestion(const QString& programName, const QString& section) {
    const unsigned games = gamesOfProgram(programName);
    // An unknown program or a section without a game bit leaves nothing to compare. For section
    // doom2 and a program that plays only Doom, the family holds both bits, so they overlap and no
    // question is put.
    if (games == 0 || (games & familyOf(section)) || gameBit(section) == 0) return {};
    return QStringLiteral("%1 plays %2, not %3. Save it for %3 all the same?")
        .arg(programName, gameNames(games), gameName(section));
}

QString ownDataFileOf(const QString& section) {
    if (section == QLatin1String("heretic")) return QStringLiteral("HERETIC.WAD");
    if (section == QLatin1String("hexen")) return QStringLiteral("HEXEN.WAD");
    return {};
}

bool foundDataFor(const Findings& findings, const QString& section) {
    for (const FoundData& d : findings.data)
        if (gameDataSection(d.data) == section) return true;
    return false;
}

QString missingGameDataMessage(const QString& section, const QString& engineName,
                               const QStringList& dataFolders) {
    QStringList shown;
    for (const QString& folder : dataFolders) {
        const QString native = QDir::toNativeSeparators(folder);
        // Compared after the conversion, so folders that become the same native path are listed
        // once.
        if (!folder.isEmpty() && !shown.contains(native)) shown << native;
    }
    return QStringLiteral(
               "No %1 data was found on this computer, so %2 can not start %1. The engines look "
               "for it in the game's folder and in:\n%3\n\n%1 needs the game's own %4: put it "
               "in one of these folders (or choose it in the \"Data file:\" box) and save "
               "again.")
        .arg(gameName(section), engineName, shown.join(u'\n'), ownDataFileOf(section));
}

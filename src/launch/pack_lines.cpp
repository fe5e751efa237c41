/*
 * Fits the files taken from chosen packs into the launch lines, and works out which archives the
 * chosen program can read. The program's side is settled from its name and the engine table, and
 * the files' side arrives as lists already sorted by kind. The fragments keep the blanks that the
 * launch lines expect around them.
 */
#include "launch/pack_lines.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "engines/engine_table.h"
#include "platform/command_line.h"

// packReaderFor copies the table's bits straight into the reader, so a difference between the two
// sets would make it claim the wrong formats.
static_assert(unsigned(kZipArchives) == unsigned(kReadsZip) &&
                  unsigned(kPk3Archives) == unsigned(kReadsPk3) &&
                  unsigned(k7zArchives) == unsigned(kReads7z),
              "the engine table's archive bits are the packs' own");

namespace {
QString entries(const QStringList& paths) {
    QString out;
    for (const QString& path : paths) out += quoteArgument(path) + u' ';
    return out;
}

QString externalFile(const QString& chosen, const QStringList& packFiles, const char* key) {
    // A file the user chose wins over the packs' own.
    if (!chosen.isEmpty() || packFiles.isEmpty()) return chosen;
    return QLatin1String(key) + quoteArgument(packFiles.first());
}
}  // namespace

bool choosesPacks(const LevelSelection& levels) {
    for (const QString& name : levels.names)
        if (isPatchName(name) || packFormatOf(name) != PackFormat::None) return true;
    return false;
}

PackReader packReaderFor(const QString& exeText, const LevelSelection& levels) {
    PackReader reader;
    const QStringList words = splitCommandLine(exeText);
    // The arguments and the folder are dropped: "/usr/games/woof -nomusic" gives "woof".
    reader.program = words.isEmpty() ? QString() : QFileInfo(words.first()).fileName();
    if (const EngineKind* engine = engineByFileName(reader.program))
        reader.reads = engine->archives;
    const bool pk3 = std::any_of(levels.names.begin(), levels.names.end(), [](const QString& n) {
        return packFormatOf(n) == PackFormat::Pk3;
    });
    // PATH is searched only when a PK3 is chosen that the program can not read, so canRead stays
    // empty otherwise.
    if (pk3 && !(reader.reads & kReadsPk3))
        for (const EngineKind& e : kEngines)
            if ((e.archives & kPk3Archives) &&
                !QStandardPaths::findExecutable(QLatin1String(e.program)).isEmpty())
                reader.canRead << QLatin1String(e.program);
    return reader;
}

QString packWadEntries(const RunFiles& files) { return entries(files.wads); }

QString patchSwitch(const RunFiles& files) {
    if (files.patches.isEmpty()) return {};
    // Two patches give " -deh a.deh b.deh". The last blank is cut because the fragment that
    // follows begins with its own.
    return " -deh " + entries(files.patches).chopped(1);
}

QString packMapEntries(const RunFiles& files) { return entries(files.maps); }

QString packCon(const QString& excon, const RunFiles& files) {
    // Only the first CON of the packs is used, joined to its switch without a blank: "
    // /xgame.con".
    return externalFile(excon, files.cons, " /x");
}

QString packGrp(const QString& exgrp, const RunFiles& files) {
    return externalFile(exgrp, files.grps, " /g");
}

/*
 * Turns the programs and data files of a search into the lines offered for one game, best first.
 * The section's data files are picked once, then the programs that play the game add their lines
 * together with sort keys: a native engine gets one per data file, or a single line when there is
 * none, and a DOS program gets one. Sorting waits until all lines are gathered, and the keys are
 * dropped afterwards.
 */
#include "engines/found_list.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <tuple>

namespace {
// Filled by position in addNative and addDos, so reordering these members means changing both.
struct Ranked {
    FoundEntry entry;
    // 0 for own program and own data, 1 for the program alone, 2 for the data alone, 3 for
    // neither.
    int ownRank;
    int dataRank;
    bool dos;
    int engine;
};

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// A player who keeps the launcher beside a game means that game: what lies in the launcher's
// own folders comes first, the program before the data file.
int ownRank(bool programOwn, bool dataOwn) { return (programOwn ? 0 : 2) + (dataOwn ? 0 : 1); }
QString folderOf(const QString& path) { return QFileInfo(path).path(); }

// The pointers lead into f.data, so they hold only while the findings stay unchanged. "doom2"
// picks Doom II, Freedoom: Phase 2 and FreeDM.
std::vector<const FoundData*> dataFor(const Findings& f, const QString& section) {
    std::vector<const FoundData*> data;
    for (const FoundData& d : f.data)
        if (gameDataSection(d.data) == section) data.push_back(&d);
    return data;
}

void addNative(std::vector<Ranked>& out, const FoundProgram& p,
               const std::vector<const FoundData*>& data) {
    const QString name = fileName(p.path);
    const int rank = engineRank(p.engine);
    // Data rank 3 is one worse than FreeDM's 2.
    if (data.empty())
        out.push_back({{p.path, folderOf(p.path), QString(),
                        name + QStringLiteral(" — no data file found, the engine looks itself"),
                        name + QStringLiteral("\nno data file found")},
                       ownRank(p.own, false),
                       3,
                       false,
                       rank});
    for (const FoundData* d : data)
        out.push_back({{p.path, folderOf(p.path), d->path,
                        name + QStringLiteral(" — ") + fileName(d->path) + QStringLiteral(" (") +
                            gameDataTitle(d->data) + u')',
                        name + u'\n' + fileName(d->path)},
                       ownRank(p.own, d->own),
                       gameDataRank(d->data),
                       false,
                       rank});
}

// A DOS game reads the data in its own folder, so it gets no data file of its own.
void addDos(std::vector<Ranked>& out, const FoundProgram& p) {
    const QString folder = folderOf(p.path);
    // The program's ownership counts for its data too, so the own rank is 0 or 3, and data rank 0
    // puts it level with a game's own data.
    out.push_back({{p.path, folder, QString(),
                    fileName(p.path) + QStringLiteral(" — ") + QDir::toNativeSeparators(folder) +
                        QStringLiteral(" (DOS)"),
                    fileName(p.path) + QStringLiteral(" (DOS)\n") + QDir(folder).dirName()},
                   ownRank(p.own, p.own),
                   0,
                   true,
                   engineRank(nullptr)});
}
}  // namespace

std::vector<FoundEntry> foundEntries(const Findings& findings, const QString& section) {
    const unsigned bit = gameBit(section);
    const std::vector<const FoundData*> data = dataFor(findings, section);
    std::vector<Ranked> ranked;
    for (const FoundProgram& p : findings.programs) {
        // A section that is no game has bit 0, which matches no engine.
        if (p.engine && (p.engine->games & bit)) addNative(ranked, p, data);
        if (p.dosGame && section == QLatin1String(p.dosGame->section)) addDos(ranked, p);
    }
    // The first differing key decides: an own program with Freedoom (0, 1) precedes a foreign one
    // with Doom's data (3, 0).
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.ownRank, a.dataRank, a.dos, a.engine, a.entry.iwad, a.entry.program) <
               std::tie(b.ownRank, b.dataRank, b.dos, b.engine, b.entry.iwad, b.entry.program);
    });
    std::vector<FoundEntry> entries;
    for (Ranked& r : ranked) entries.push_back(std::move(r.entry));
    return entries;
}

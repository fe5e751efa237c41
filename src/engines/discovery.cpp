#include "engines/discovery.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <deque>
#include <vector>

#include "dos/program_kind.h"

namespace {

// Places and files are told apart by their real path, so PATH holding /usr/games, or a link
// to a folder, finds nothing twice.
class Seen {
  public:
    bool firstTime(const QString& path) {
        const QString real = QFileInfo(path).canonicalFilePath();
        if (real.isEmpty()) return false;
        if (seen_.contains(real)) return false;
        seen_.insert(real);
        return true;
    }

  private:
    QSet<QString> seen_;
};

QFileInfoList filesIn(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
}

void findNativeEngines(const QStringList& folders, Findings& out) {
    Seen folderSeen, fileSeen;
    for (const QString& folder : folders) {
        if (folder.isEmpty() || !folderSeen.firstTime(folder)) continue;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Executable)) {
            const EngineKind* engine = engineByFileName(name);
            const QString path = folder + u'/' + name;
            if (engine && fileSeen.firstTime(path)) out.programs.push_back({path, engine, nullptr});
        }
    }
}

// The DOS game programs in one folder; returns whether there was one.
// Only names are listed here: most folders of a home folder hold no game, and looking at
// every file of them would cost the walk its speed.
bool findDosGamesIn(const QString& folder, Seen& fileSeen, Findings& out) {
    bool found = false;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const DosGame* game = dosGameByFileName(name);
        const QString path = folder + u'/' + name;
        if (!game || !isDosKind(readProgramKind(path)) || !fileSeen.firstTime(path)) continue;
        out.programs.push_back({path, nullptr, game});
        found = true;
    }
    return found;
}

using FolderQueue = std::deque<std::pair<QString, int>>;

// Looks in the next folder of one place's walk and queues its folders.
void walkOne(FolderQueue& queue, Seen& folderSeen, Seen& fileSeen, int& budget,
             QStringList& gameFolders, Findings& out) {
    const auto [folder, depth] = queue.front();
    queue.pop_front();
    if (!folderSeen.firstTime(folder)) return;
    --budget;
    if (findDosGamesIn(folder, fileSeen, out)) gameFolders << folder;
    if (depth >= kDosDepth) return;
    for (const QString& sub :
         QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        queue.emplace_back(folder + u'/' + sub, depth + 1);
}

// Breadth first below each place, the places taking turns folder by folder in their order, as
// deep and as many folders as the bounds allow: a place of thousands of folders (a whole
// home folder mounted in DOSBox) can not spend the bounds before the others are looked at.
// Hidden folders and links to folders are not followed.
QStringList findDosGames(const QStringList& roots, Findings& out) {
    QStringList gameFolders;
    Seen folderSeen, fileSeen;
    int budget = kDosFolderBudget;
    std::vector<FolderQueue> walks;
    for (const QString& root : roots) walks.push_back({{root, 0}});
    bool walking = true;
    while (walking && budget > 0) {
        walking = false;
        for (FolderQueue& queue : walks) {
            if (queue.empty() || budget <= 0) continue;
            walkOne(queue, folderSeen, fileSeen, budget, gameFolders, out);
            walking = true;
        }
    }
    return gameFolders;
}

void findData(const QStringList& folders, Findings& out) {
    Seen folderSeen, fileSeen;
    for (const QString& folder : folders) {
        if (folder.isEmpty() || !folderSeen.firstTime(folder)) continue;
        for (const QFileInfo& file : filesIn(folder)) {
            // Every file is asked, whatever its name: the header tells.
            const GameData data = identifyWadFile(file.filePath());
            if (data != GameData::Unknown && fileSeen.firstTime(file.filePath()))
                out.data.push_back({file.filePath(), data});
        }
    }
}

}  // namespace

namespace {
Findings findElsewhere(const SearchPlaces& places) {
    Findings out;
    findNativeEngines(places.programFolders, out);
    const QStringList gameFolders = findDosGames(places.dosFolders, out);
    findData(places.dataFolders + gameFolders, out);
    return out;
}

// The launcher's own folders are looked in, not below: engines, DOS games and data files.
Findings findOwn(const QStringList& folders) {
    Findings own;
    findNativeEngines(folders, own);
    Seen folderSeen, fileSeen;
    for (const QString& folder : folders)
        if (!folder.isEmpty() && folderSeen.firstTime(folder))
            findDosGamesIn(folder, fileSeen, own);
    findData(folders, own);
    for (FoundProgram& p : own.programs) p.own = true;
    for (FoundData& d : own.data) d.own = true;
    return own;
}

QString realPath(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// What was found elsewhere and not already in the own folders, after those.
template <typename Found>
void appendNew(std::vector<Found>& to, std::vector<Found>& from) {
    QSet<QString> had;
    for (const Found& f : to) had.insert(realPath(f.path));
    for (Found& f : from)
        if (!had.contains(realPath(f.path))) to.push_back(std::move(f));
}
}  // namespace

Findings findEngines(const SearchPlaces& places) {
    // A launcher installed among other programs (a folder on PATH) is not kept beside a game.
    QSet<QString> programFolders;
    for (const QString& folder : places.programFolders) programFolders.insert(realPath(folder));
    QStringList ownFolders;
    for (const QString& folder : places.ownFolders)
        if (!programFolders.contains(realPath(folder)))
            ownFolders << QDir::fromNativeSeparators(folder);
    Findings out = findOwn(ownFolders);
    Findings elsewhere = findElsewhere(places);
    appendNew(out.programs, elsewhere.programs);
    appendNew(out.data, elsewhere.data);
    return out;
}

#include "launch/map_choice.h"

#include <QFileInfo>
#include <QProcessEnvironment>

#include "engines/search_places.h"
#include "games/game_table.h"
#include "launch/launch_lines.h"
#include "packs/pack_files.h"

namespace {
QString programFileName(const QString& exeText) {
    QString t = exeText.trimmed();
    if (t.startsWith(u'"')) t = t.mid(1, t.indexOf(u'"', 1) - 1);
    return QFileInfo(t).fileName();
}

// The maps of a chosen archive are those of the WADs (for a Build game the maps) it holds, read
// straight from it whatever the engine (one that reads the zip itself too); nothing is
// unpacked. A refused archive adds none: its run says why.
void addPackFiles(MapChoiceInput& in, const QString& folder, const QStringList& archives) {
    const QString cache = packCacheRoot();
    for (const QString& name : archives) {
        QString refused;
        in.levelFiles << packMapFiles(folder + u'/' + name, cache, in.buildGame, &refused);
    }
}
}  // namespace

MapChoiceInput mapChoiceInput(const MapChoiceShown& shown) {
    MapChoiceInput in;
    in.section = shown.section;
    in.programName = programFileName(shown.programText);
    in.gameData = shown.gameData;
    in.buildGame = isBuildEngineGame(in.section);
    QStringList archives;
    for (const QString& name : shown.levelNames) {
        if (isLevelKind(name, in.buildGame ? QStringLiteral("MAP") : QStringLiteral("WAD")))
            in.levelFiles << shown.levelFolder + u'/' + name;
        else if (packFormatOf(name) != PackFormat::None)
            archives << name;
    }
    if (!archives.isEmpty()) addPackFiles(in, shown.levelFolder, archives);
    if (in.buildGame) in.gameData.clear();
    return in;
}

bool engineInstalled(const char* program) {
    static const QStringList folders =
        searchPlacesFrom(QProcessEnvironment::systemEnvironment()).programFolders;
    for (const QString& f : folders) {
        const QFileInfo info(f + u'/' + QLatin1String(program));
        if (info.isFile() && info.isExecutable()) return true;
    }
    return false;
}

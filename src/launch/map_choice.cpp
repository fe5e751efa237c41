/*
 * Splits the level browser's selection by file name into what a run loads directly and what sits
 * in archives, and answers two questions that need the disk. mapChoiceInput works on names alone;
 * the archives it sets aside can later go to archiveMapFiles, which does the slow reading.
 */
#include "launch/map_choice.h"

#include <QFileInfo>
#include <QProcessEnvironment>

#include "engines/search_places.h"
#include "games/game_table.h"
#include "launch/launch_lines.h"
#include "packs/pack_files.h"

namespace {
// Quoted text is cut at its closing quote, so "C:\my games\doom2.exe" -x gives doom2.exe.
QString programFileName(const QString& exeText) {
    QString t = exeText.trimmed();
    if (t.startsWith(u'"')) t = t.mid(1, t.indexOf(u'"', 1) - 1);
    return QFileInfo(t).fileName();
}

}  // namespace

QStringList archiveMapFiles(const QStringList& archives, bool buildGame) {
    const QString cache = packCacheRoot();
    QStringList files;
    for (const QString& archive : archives) {
        QString refused;
        files << packMapFiles(archive, cache, buildGame, &refused);
    }
    return files;
}

MapChoiceInput mapChoiceInput(const MapChoiceShown& shown) {
    MapChoiceInput in;
    in.section = shown.section;
    in.programName = programFileName(shown.programText);
    in.gameData = shown.gameData;
    in.buildGame = isBuildEngineGame(in.section);
    // A name that is neither the game's kind nor an archive is dropped without notice, such as a
    // WAD left selected for a Build game.
    for (const QString& name : shown.levelNames) {
        if (isLevelKind(name, in.buildGame ? QStringLiteral("MAP") : QStringLiteral("WAD")))
            in.levelFiles << shown.levelFolder + u'/' + name;
        else if (packFormatOf(name) != PackFormat::None)
            in.archives << shown.levelFolder + u'/' + name;
    }
    if (in.buildGame) in.gameData.clear();
    return in;
}

bool engineInstalled(const char* program) {
    // Built on the first call and kept, so a later change to the environment goes unseen; the
    // files themselves are looked up at each call.
    static const QStringList folders =
        searchPlacesFrom(QProcessEnvironment::systemEnvironment()).programFolders;
    for (const QString& f : folders) {
        const QFileInfo info(f + u'/' + QLatin1String(program));
        if (info.isFile() && info.isExecutable()) return true;
    }
    return false;
}

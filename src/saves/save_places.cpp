/*
 * Finds where a game keeps its saves and which file names count as saves. The game's section name
 * picks a row of a constant table; that row's subfolder is then looked up on the disk, and its
 * patterns are tested against file names. A game without a row gives empty patterns, which match
 * no file.
 */
#include "saves/save_places.h"

#include <QDir>
#include <QRegularExpression>
#include <array>
#include <filesystem>
#include <system_error>

#include "platform/exact_files.h"

namespace fs = std::filesystem;

namespace {

struct GamePlace {
    const char* game;
    const char* subfolder;
    const char* pattern;
};

// The save files each game writes: Doom's DOOMSAV0.DSG to DOOMSAV5.DSG (ports write more
// slots under the same name), Heretic's HTICSAV0.HSG, Hexen's slot and map files in
// HEXNDATA, the Build games' GAME0.SAV and on.
constexpr std::array<GamePlace, 7> kPlaces{{
    {"doom", "", "doomsav*.dsg"},
    {"doom2", "", "doomsav*.dsg"},
    {"heretic", "", "hticsav*.hsg"},
    {"hexen", "hexndata", "*.hxs"},
    {"duke3d", "", "game*.sav"},
    {"sw", "", "game*.sav"},
    {"blood", "", "game*.sav"},
}};

}  // namespace

SavePlace gameSavePlace(const QString& game) {
    for (const GamePlace& place : kPlaces) {
        if (game.compare(QLatin1String(place.game), Qt::CaseInsensitive) == 0)
            return {QString::fromLatin1(place.subfolder), {QString::fromLatin1(place.pattern)}};
    }
    return {};
}

QString savePlaceFolder(const QString& gameFolder, const SavePlace& place) {
    if (place.subfolder.isEmpty()) return gameFolder;
    std::error_code error;
    // A folder that can't be opened sets the error instead of throwing; the loop is then skipped
    // and the table's spelling returned, so the result need not exist.
    for (fs::directory_iterator it(exactPath(gameFolder), error), end; !error && it != end;
         it.increment(error)) {
        const QString name = exactPathText(it->path().filename());
        if (name.compare(place.subfolder, Qt::CaseInsensitive) == 0 && it->is_directory(error))
            return QDir(gameFolder).filePath(name);
    }
    return QDir(gameFolder).filePath(place.subfolder);
}

bool isSaveFileName(const QString& fileName, const QStringList& patterns) {
    for (const QString& pattern : patterns) {
        // The converted pattern is anchored at both ends: "doomsav*.dsg" takes "DOOMSAV12.DSG" but
        // not "doomsav1.dsg.kept-1".
        const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                       QRegularExpression::CaseInsensitiveOption);
        if (match.match(fileName).hasMatch()) return true;
    }
    return false;
}

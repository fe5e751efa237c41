/*
 * Turns a bad choice of data file into a message for the user, with the empty text meaning no
 * problem. The checks run from the file system inwards: what the path is, then what the file
 * holds, then which game that belongs to, so the first one that fails names the cause.
 */
#include "engines/data_file_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engines/engine_table.h"
#include "engines/game_data.h"

namespace {
bool isLevelFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "PWAD";
}
}  // namespace

QString dataFileProblem(const QString& path, const QString& section) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("The data file %1 does not exist.").arg(shown);
    if (info.isDir()) return QStringLiteral("The data file %1 is a folder, not a file.").arg(shown);
    if (!info.isFile()) return QStringLiteral("The data file %1 is not a plain file.").arg(shown);
    const GameData data = identifyWadFile(path);
    // Asked only once the file is known to hold no game data, to give level files their own
    // advice.
    if (data == GameData::Unknown && isLevelFile(path))
        return QStringLiteral(
                   "%1 is a level file (PWAD), not a game data file. Level files go in the "
                   "level list.")
            .arg(shown);
    if (data == GameData::Unknown)
        return QStringLiteral(
                   "%1 is not a game data file: it holds none of Doom, Doom II, Heretic, "
                   "Hexen, Freedoom or FreeDM. Level files go in the level list.")
            .arg(shown);
    if (section.isEmpty() || gameDataSection(data) == section) return {};
    // One arg() call fills all four places at once, so a "%2" inside the file's path is left
    // alone.
    return QStringLiteral("%1 holds the data of %2, which plays %3, not %4.")
        .arg(shown, gameDataTitle(data), gameName(gameDataSection(data)), gameName(section));
}

QString goneDataFileProblem(const QString& path) {
    // No stored path is no problem; a folder now standing at the path counts as gone.
    if (path.isEmpty() || QFileInfo(path).isFile()) return {};
    return QStringLiteral(
               "The data file %1 is gone: nothing was started. Choose the game's data file on "
               "the Setup tab and press \"Save Current Game\" again.")
        .arg(QDir::toNativeSeparators(path));
}

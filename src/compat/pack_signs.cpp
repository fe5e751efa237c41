/*
 * Gathers the evidence for a compatibility level from disk. The data file's level is worked out
 * first and stands alone when no level files are chosen; otherwise the maps' needs, a COMPLVL lump
 * and a text file are added. Lumps and text are read only up to a cap, so large files need not be
 * loaded whole for them.
 */
#include "compat/pack_signs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engines/game_data.h"
#include "maps/map_list.h"
#include "maps/wad_directory.h"

namespace {
// A COMPLVL lump is a word or two; a longer one is read only so far as tells it is too long.
constexpr qint64 kComplvlRead = 65;
// What the text-file reading takes in: the rest is cut off as suggestLevel cuts it.
constexpr qint64 kTextRead = (1 << 20) + 1;

// Leaves the file open, so that fileComplvl can seek to a lump through the same QFile. A file that
// does not open gives no lumps.
std::vector<Lump> lumpsOf(QFile& file) {
    if (!file.open(QIODevice::ReadOnly)) return {};
    return readWadDirectoryOf(file).lumps;
}

// The file's last COMPLVL lump, read as the lump alone.
std::optional<QByteArray> fileComplvl(const QString& path) {
    QFile file(path);
    const std::vector<Lump> lumps = lumpsOf(file);
    for (auto it = lumps.rbegin(); it != lumps.rend(); ++it) {
        if (it->key != lumpKey("COMPLVL")) continue;
        if (!file.seek(it->offset)) return std::nullopt;
        const QByteArray bytes = file.read(std::min(it->size, kComplvlRead));
        // A short read means the directory points past the end of the file; a negative size fails
        // here too.
        if (bytes.size() != std::min(it->size, kComplvlRead)) return std::nullopt;
        Lump alone = *it;
        // The bytes start at the lump itself, so its offset becomes 0. The size stays: a lump of
        // 200 bytes is read to 65 and still refused by complvlLump for its stated 200.
        alone.offset = 0;
        return complvlLump(bytes, {alone});
    }
    return std::nullopt;
}

int dataLevelOf(const QString& path) {
    if (path.isEmpty()) return 0;
    QFile file(path);
    const GameData data = identifyWadFile(path);
    return dataFileLevel(data, lumpsOf(file), QFileInfo(path).fileName());
}

QByteArray textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kTextRead) : QByteArray();
}
}  // namespace

QString packTextFile(const QString& levelFile) {
    const QFileInfo level(levelFile);
    const QFileInfoList texts =
        level.dir().entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // Only the last suffix is dropped: "My.Maps.wad" goes with "my.maps.txt", not with "my.txt".
    for (const QFileInfo& t : texts)
        if (t.completeBaseName().compare(level.completeBaseName(), Qt::CaseInsensitive) == 0)
            return t.filePath();
    return texts.size() == 1 ? texts.front().filePath() : QString();
}

PackSigns readPackSigns(const ChosenFiles& files) {
    PackSigns pack;
    pack.dataLevel = dataLevelOf(files.gameData);
    if (files.levelFiles.isEmpty()) return pack;
    const MapList list = listMaps({}, files.levelFiles);
    pack.hasMaps = !list.maps.empty();
    pack.needs = list.needs | deepNeeds(files.levelFiles);
    // A later file's lump replaces an earlier one; a file without a usable lump leaves the earlier
    // one in place.
    for (const QString& path : files.levelFiles)
        if (std::optional<QByteArray> lump = fileComplvl(path)) pack.complvl = std::move(lump);
    // The first level file with a text file beside it settles the matter, even if that text reads
    // as empty.
    for (const QString& path : files.levelFiles) {
        const QString text = packTextFile(path);
        if (text.isEmpty()) continue;
        pack.textFile = textOf(text);
        break;
    }
    return pack;
}

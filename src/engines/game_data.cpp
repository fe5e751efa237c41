#include "engines/game_data.h"

#include <QFile>
#include <array>

#include "maps/wad_directory.h"

namespace {
struct GameDataRow {
    GameData data;
    const char* title;
    const char* section;
    int rank;
};

constexpr std::array<GameDataRow, 7> kGameData = {{
    {GameData::Doom, "Doom", "doom", 0},
    {GameData::Doom2, "Doom II", "doom2", 0},
    {GameData::Heretic, "Heretic", "heretic", 0},
    {GameData::Hexen, "Hexen", "hexen", 0},
    {GameData::Freedoom1, "Freedoom: Phase 1", "doom", 1},
    {GameData::Freedoom2, "Freedoom: Phase 2", "doom2", 1},
    {GameData::FreeDM, "FreeDM", "doom2", 2},
}};

const GameDataRow* row(GameData data) {
    for (const GameDataRow& r : kGameData)
        if (r.data == data) return &r;
    return nullptr;
}

// The lumps that tell the games apart. Every map format has its first map's marker; Hexen's
// maps carry scripts, Heretic's music lumps have their own prefix, and the Freedoom IWADs
// each hold a lump named after the project.
enum TellingLump : unsigned {
    kE1M1 = 1,
    kMap01 = 2,
    kBehavior = 4,
    kHereticMusic = 8,
    kFreedoom = 16,
    kFreeDM = 32,
};

struct LumpName {
    const char* name;
    TellingLump bit;
};

constexpr std::array<LumpName, 6> kLumps = {{{"E1M1", kE1M1},
                                             {"MAP01", kMap01},
                                             {"BEHAVIOR", kBehavior},
                                             {"MUS_E1M1", kHereticMusic},
                                             {"FREEDOOM", kFreedoom},
                                             {"FREEDM", kFreeDM}}};

// By the name as written: the game data of the releases names its lumps in capitals.
unsigned lumpBit(const QByteArray& name) {
    for (const LumpName& l : kLumps)
        if (name == l.name) return l.bit;
    return 0;
}

GameData fromLumps(unsigned lumps) {
    const bool e1m1 = lumps & kE1M1;
    const bool map01 = lumps & kMap01;
    if ((lumps & kFreeDM) && map01) return GameData::FreeDM;
    if (lumps & kFreedoom) return e1m1 ? GameData::Freedoom1 : GameData::Freedoom2;
    if (map01 && (lumps & kBehavior)) return GameData::Hexen;
    if (e1m1) return (lumps & kHereticMusic) ? GameData::Heretic : GameData::Doom;
    if (map01) return GameData::Doom2;
    return GameData::Unknown;
}

// A directory of more lumps than any released IWAD has is no game data; it would only make
// the search read megabytes.
constexpr qint64 kMaxLumps = 1 << 16;
}  // namespace

QString gameDataTitle(GameData data) {
    const GameDataRow* r = row(data);
    return r ? QString::fromLatin1(r->title) : QString();
}

QString gameDataSection(GameData data) {
    const GameDataRow* r = row(data);
    return r ? QString::fromLatin1(r->section) : QString();
}

int gameDataRank(GameData data) {
    const GameDataRow* r = row(data);
    return r ? r->rank : 3;
}

GameData identifyWad(QIODevice& file) {
    const WadHeaderRead head = readWadHeader(file.read(kWadHeaderSize), file.size());
    if (!head.error.isEmpty() || !head.header.iwad) return GameData::Unknown;
    const qint64 count = head.header.count;
    const qint64 offset = head.header.offset;
    if (count <= 0 || count > kMaxLumps || offset < kWadHeaderSize) return GameData::Unknown;
    if (!file.seek(offset)) return GameData::Unknown;
    const QByteArray directory = file.read(count * kLumpEntrySize);
    if (directory.size() != count * kLumpEntrySize) return GameData::Unknown;
    unsigned lumps = 0;
    for (qint64 i = 0; i < count; ++i) {
        const Lump entry = wadEntryAsWritten(directory, i);
        const unsigned bit = lumpBit(entry.name);
        // A file cut short, or one dressed up as game data, names lumps it does not hold: it
        // would pass here and fail in the engine. The other lumps are the engine's business.
        if (bit && !lumpInsideFile(entry, file.size())) return GameData::Unknown;
        lumps |= bit;
    }
    return fromLumps(lumps);
}

GameData identifyWadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return GameData::Unknown;
    return identifyWad(file);
}

#include "engines/game_data.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <cstring>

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
enum Lump : unsigned {
    kE1M1 = 1,
    kMap01 = 2,
    kBehavior = 4,
    kHereticMusic = 8,
    kFreedoom = 16,
    kFreeDM = 32,
};

struct LumpName {
    const char* name;
    Lump bit;
};

constexpr std::array<LumpName, 6> kLumps = {{{"E1M1", kE1M1},
                                             {"MAP01", kMap01},
                                             {"BEHAVIOR", kBehavior},
                                             {"MUS_E1M1", kHereticMusic},
                                             {"FREEDOOM", kFreedoom},
                                             {"FREEDM", kFreeDM}}};

unsigned lumpBit(const char* entryName) {
    char name[9] = {};
    std::memcpy(name, entryName, 8);
    for (const LumpName& l : kLumps)
        if (std::strcmp(name, l.name) == 0) return l.bit;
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
constexpr qint64 kEntrySize = 16;

// Whether a directory entry's bytes (its place and length, the first eight bytes) lie within
// a file of the size.
bool lumpInside(const char* entry, qint64 fileSize) {
    const qint64 pos = qFromLittleEndian<qint32>(entry);
    const qint64 size = qFromLittleEndian<qint32>(entry + 4);
    return pos >= 0 && size >= 0 && pos + size <= fileSize;
}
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
    char header[12];
    if (file.read(header, 12) != 12 || std::memcmp(header, "IWAD", 4) != 0)
        return GameData::Unknown;
    const qint64 count = qFromLittleEndian<qint32>(header + 4);
    const qint64 offset = qFromLittleEndian<qint32>(header + 8);
    if (count <= 0 || count > kMaxLumps || offset < 12 || offset + count * kEntrySize > file.size())
        return GameData::Unknown;
    if (!file.seek(offset)) return GameData::Unknown;
    const QByteArray directory = file.read(count * kEntrySize);
    if (directory.size() != count * kEntrySize) return GameData::Unknown;
    unsigned lumps = 0;
    for (qint64 i = 0; i < count; ++i) {
        const char* entry = directory.constData() + i * kEntrySize;
        const unsigned bit = lumpBit(entry + 8);
        // A file cut short, or one dressed up as game data, names lumps it does not hold: it
        // would pass here and fail in the engine.
        if (bit && !lumpInside(entry, file.size())) return GameData::Unknown;
        lumps |= bit;
    }
    return fromLumps(lumps);
}

GameData identifyWadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return GameData::Unknown;
    return identifyWad(file);
}

// Game data files are told by their directory, whatever they are called.
#include "engines/game_data.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "engines/wad_fixture.h"

namespace {

struct WadCase {
    const char* name;
    QByteArray bytes;
    GameData expected;
};

GameData identifyBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return identifyWad(buffer);
}

QByteArray withHeader(QByteArray wad, qint32 count, qint32 offset) {
    qToLittleEndian<qint32>(count, wad.data() + 4);
    qToLittleEndian<qint32>(offset, wad.data() + 8);
    return wad;
}

TEST(GameDataTest, TellsEachGameByItsLumps) {
    const WadCase cases[] = {
        {"doom", wadBytes(kDoomLumps), GameData::Doom},
        {"doom2", wadBytes(kDoom2Lumps), GameData::Doom2},
        {"heretic", wadBytes(kHereticLumps), GameData::Heretic},
        {"hexen", wadBytes(kHexenLumps), GameData::Hexen},
        {"freedoom1", wadBytes(kFreedoom1Lumps), GameData::Freedoom1},
        {"freedoom2", wadBytes(kFreedoom2Lumps), GameData::Freedoom2},
        {"freedm", wadBytes(kFreeDmLumps), GameData::FreeDM},
        // A level pack holds maps too, but is no game data.
        {"pwad with a map", wadBytes(kDoomLumps, "PWAD"), GameData::Unknown},
        {"iwad without maps", wadBytes({"PLAYPAL", "COLORMAP"}), GameData::Unknown},
        {"no wad", QByteArray("#!/bin/sh\necho hello\n"), GameData::Unknown},
        {"header only", wadBytes({}), GameData::Unknown},
        {"directory cut short", wadBytes(kDoomLumps).left(12 + 16 * 3), GameData::Unknown},
        {"directory past the end", withHeader(wadBytes(kDoomLumps), 4, 1 << 30), GameData::Unknown},
        {"negative count", withHeader(wadBytes(kDoomLumps), -4, 12), GameData::Unknown},
        {"directory inside the header", withHeader(wadBytes(kDoomLumps), 4, 4), GameData::Unknown},
    };
    for (const WadCase& c : cases) EXPECT_EQ(identifyBytes(c.bytes), c.expected) << c.name;
}

// Where the directory entry of the lump named so says its bytes are.
QByteArray withLumpAt(QByteArray wad, const char* name, qint32 pos, qint32 size) {
    const qint32 count = qFromLittleEndian<qint32>(wad.constData() + 4);
    const qint32 offset = qFromLittleEndian<qint32>(wad.constData() + 8);
    for (qint32 i = 0; i < count; ++i) {
        char* entry = wad.data() + offset + 16 * i;
        if (qstrncmp(entry + 8, name, 8) != 0) continue;
        qToLittleEndian<qint32>(pos, entry);
        qToLittleEndian<qint32>(size, entry + 4);
    }
    return wad;
}

// A file cut short, or one made to look like game data, names lumps it does not hold: only
// the lumps that tell the game count, and they must lie inside the file.
TEST(GameDataTest, TheLumpsThatTellTheGameMustLieInsideTheFile) {
    const QByteArray doom = wadBytes(kDoomLumps) + QByteArray(100, 'x');
    const qint32 end = doom.size();
    const QByteArray freedoom = wadBytes(kFreedoom1Lumps) + QByteArray(9, 'f');
    const WadCase cases[] = {
        {"marker at the end", withLumpAt(doom, "E1M1", end, 0), GameData::Doom},
        {"lump up to the end", withLumpAt(doom, "E1M1", end - 100, 100), GameData::Doom},
        {"marker past the end", withLumpAt(doom, "E1M1", end + 1, 0), GameData::Unknown},
        {"lump over the end", withLumpAt(doom, "E1M1", end - 100, 101), GameData::Unknown},
        {"negative place", withLumpAt(doom, "E1M1", -16, 0), GameData::Unknown},
        {"negative size", withLumpAt(doom, "E1M1", 12, -1), GameData::Unknown},
        {"huge size", withLumpAt(doom, "E1M1", 12, 0x7fffffff), GameData::Unknown},
        // A lump that tells nothing may lie anywhere; the data is read by the engine, not us.
        {"other lump past the end", withLumpAt(doom, "PLAYPAL", end + 4096, 768), GameData::Doom},
        // One telling lump outside is a damaged file, whatever the others say.
        {"project lump past the end", withLumpAt(freedoom, "FREEDOOM", freedoom.size(), 9),
         GameData::Unknown},
        {"project lump inside", withLumpAt(freedoom, "FREEDOOM", freedoom.size() - 9, 9),
         GameData::Freedoom1},
        {"heretic music past the end", withLumpAt(wadBytes(kHereticLumps), "MUS_E1M1", 1 << 20, 10),
         GameData::Unknown},
    };
    for (const WadCase& c : cases) EXPECT_EQ(identifyBytes(c.bytes), c.expected) << c.name;
}

TEST(GameDataTest, ANameOfEightLettersMatchesWithoutATerminatingZero) {
    // FREEDOOM fills the whole name field; E1M1 has bytes other than zeros after its own.
    QByteArray wad = wadBytes({"FREEDOOM", "E1M1"});
    wad[12 + 16 + 8 + 5] = 'X';  // after E1M1's terminating zero
    EXPECT_EQ(identifyBytes(wad), GameData::Freedoom1);
}

TEST(GameDataTest, TitlesAndSectionsOfTheFoundList) {
    EXPECT_EQ(gameDataTitle(GameData::Freedoom1), "Freedoom: Phase 1");
    EXPECT_EQ(gameDataSection(GameData::Freedoom1), "doom");
    EXPECT_EQ(gameDataSection(GameData::FreeDM), "doom2");
    EXPECT_EQ(gameDataSection(GameData::Unknown), "");
    EXPECT_LT(gameDataRank(GameData::Doom2), gameDataRank(GameData::Freedoom2));
    EXPECT_LT(gameDataRank(GameData::Freedoom2), gameDataRank(GameData::FreeDM));
}

TEST(GameDataTest, TheDistributionsFreedoomFiles) {
    const QString folder = "/usr/share/games/doom";
    if (!QFile::exists(folder + "/freedoom1.wad")) GTEST_SKIP() << "freedoom is not installed";
    EXPECT_EQ(identifyWadFile(folder + "/freedoom1.wad"), GameData::Freedoom1);
    EXPECT_EQ(identifyWadFile(folder + "/freedoom2.wad"), GameData::Freedoom2);
}

TEST(GameDataTest, AFileThatCanNotBeReadIsNoGameData) {
    QTemporaryDir dir;
    EXPECT_EQ(identifyWadFile(dir.filePath("missing.wad")), GameData::Unknown);
    EXPECT_EQ(identifyWadFile(dir.path()), GameData::Unknown);
}

}  // namespace

// What a file of a pack is: by name in a listing, by its first bytes once unpacked.
#include "packs/pack_kind.h"

#include <gtest/gtest.h>

namespace {

// Checks the two ways a pack's file is classed, from its name alone and from its name with its
// first bytes, then how an archive's format and a patch are told by extension. Each row of the
// table gives both expected kinds, so it shows where content overrules the name.
TEST(PackKindTest, ByNameAndByContent) {
    // The length is given because the literal holds NUL bytes, at which a plain conversion would
    // stop. It is a whole WAD header: a lump count of 1, then a directory offset of 12, written in
    // octal as \14.
    const QByteArray wad("PWAD\1\0\0\0\14\0\0\0", 12);
    const QByteArray iwad("IWAD\1\0\0\0\14\0\0\0", 12);
    const QByteArray patch = "Patch File for DeHackEd v3.0\n";
    const QByteArray text = "[STRINGS]\nGOTARMOR = Armor!\n";
    struct Case {
        const char* name;
        QByteArray head;
        PackKind byName;
        PackKind byContent;
    };
    // The same [STRINGS] text is a patch in PACK.BEX but plain text in readme.txt, so the name
    // still counts once the bytes are known.
    const Case cases[] = {
        {"MAP.WAD", wad, PackKind::Wad, PackKind::Wad},
        {"pack/e1.wad", iwad, PackKind::Wad, PackKind::Wad},
        // A WAD by another name is a WAD; a .wad that is none is not one.
        {"maps.dat", wad, PackKind::Other, PackKind::Wad},
        {"fake.wad", "PK\3\4 not a wad", PackKind::Wad, PackKind::Other},
        {"short.wad", "PWAD", PackKind::Wad, PackKind::Other},
        {"pack.deh", patch, PackKind::Patch, PackKind::Patch},
        {"PACK.BEX", text, PackKind::Patch, PackKind::Patch},
        {"readme.txt", patch, PackKind::Text, PackKind::Patch},
        {"binary.deh", QByteArray("\0\1\2", 3), PackKind::Patch, PackKind::Other},
        {"castle.map", QByteArray("\7\0\0\0", 4), PackKind::Map, PackKind::Map},
        {"game.con", "define", PackKind::Con, PackKind::Con},
        {"extra.grp", "KenSilverman", PackKind::Grp, PackKind::Grp},
        {"readme.txt", text, PackKind::Text, PackKind::Text},
        {"music.mid", "MThd", PackKind::Other, PackKind::Other},
        {"folder.wad/readme", text, PackKind::Other, PackKind::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kindByName(c.name), c.byName) << c.name;
        EXPECT_EQ(kindByContent(c.name, c.head), c.byContent) << c.name;
    }
}

TEST(PackKindTest, FormatsByExtension) {
    EXPECT_EQ(packFormatOf("Pack.ZIP"), PackFormat::Zip);
    EXPECT_EQ(packFormatOf("mod.pk3"), PackFormat::Pk3);
    EXPECT_EQ(packFormatOf("old.7z"), PackFormat::SevenZip);
    EXPECT_EQ(packFormatOf("old.rar"), PackFormat::Rar);
    EXPECT_EQ(packFormatOf("all.tar"), PackFormat::Tar);
    EXPECT_EQ(packFormatOf("map.wad"), PackFormat::None);
    // Without a dot the word is a bare name, not an extension.
    EXPECT_EQ(packFormatOf("zip"), PackFormat::None);
    EXPECT_TRUE(isPatchName("x.BEX"));
    // The last extension decides, here .txt.
    EXPECT_FALSE(isPatchName("x.deh.txt"));
}

}  // namespace

// Packs whose own making is at fault (two members of one name, a file and a folder of one
// name, a name no disk holds), packs that hold nothing a run can use, and the "./" entries
// bsdtar writes: real archives, each run through the files a run takes.
#include <QDir>

#include "packs/pack_files.h"
#include "packs/pack_fixture.h"
#include "support/qstring_print.h"

namespace {

// Builds real archives under "levels" from sources put in "src", or writes raw bytes there, and
// then checks what listing, preparing and planning a run make of them. A bad pack has to be
// refused with an error that names the archive and the cause, and cachedFolders then shows that
// nothing was left in the cache. A good pack is followed to the bytes of the files it hands out.
// Sources come first, then the archive, then the call under test, because each step reads what the
// one before it wrote.
class PackNamingTest : public PackTest {
  protected:
    const PackReader crispy{"crispy-doom", 0, {}};
    const PackReader woof{"woof", kReadsZip, {}};

    // The pack folders in the cache (none for a refused pack: not even an empty one).
    QStringList cachedFolders() const {
        // Only folders are counted, so a loose file lying in the cache would not show up here.
        return QDir(cache).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

TEST_F(PackNamingTest, NamingFaultsOfThePackAreNamedAndNotBlamedOnTheDisk) {
    REQUIRE_TOOL("bsdtar");
    put("src/x.wad", levelWad());
    put("src/mapsfile", "not a folder");
    put("src/d/e1.wad", levelWad("E1M1"));
    // Common file systems take at most 255 bytes in one name, so this member can be written into
    // an archive but not unpacked under its own name.
    const QString longName = QString(300, u'a') + ".wad";  // 304 bytes
    struct Case {
        const char* archive;
        QStringList members;
        QStringList rename;  // bsdtar's -s options
        QString named;       // the member the message names
        const char* cause;
    };
    // The clashes are made by renaming while packing, since the source folder could not hold them
    // either. In both.zip "mapsfile" becomes the file "maps" and "d/e1.wad" becomes "maps/e1.wad",
    // which needs a folder "maps". In folder.tar "d/e1.wad" becomes the file "d/maps", while
    // "x.wad" becomes "d/maps/x.wad".
    const Case cases[] = {
        {"both.zip",
         {"mapsfile", "d/e1.wad", "x.wad"},
         {"-s", ",^mapsfile$,maps,", "-s", ",^d/,maps/,"},
         "\"maps\"",
         "both a file and a folder"},
        {"folder.tar",
         {"d", "x.wad"},
         {"-s", ",^d/e1.wad$,d/maps,", "-s", ",^x.wad$,d/maps/x.wad,"},
         "\"d/maps\"",
         "both a file and a folder"},
        {"long.zip", {"x.wad"}, {"-s", ",^x.wad$," + longName + ","}, longName, "longer than"},
    };
    for (const Case& c : cases) {
        const QString format = QString(c.archive).endsWith(".zip") ? "zip" : "pax";
        ASSERT_TRUE(bsdtar("src", QString("levels/") + c.archive, format, c.members, c.rename))
            << c.archive;
        const RunFiles files = preparedRunFiles(path("levels"), {c.archive}, crispy, cache);
        EXPECT_TRUE(files.error.contains(c.archive)) << files.error;
        EXPECT_TRUE(files.error.contains(c.named)) << files.error;
        EXPECT_TRUE(files.error.contains(c.cause)) << files.error;
        EXPECT_TRUE(files.error.contains("how the pack was made")) << files.error;
        // Neither freeing room nor emptying the cache would change the names inside the archive,
        // so the message must not suggest them.
        EXPECT_FALSE(files.error.contains("Make room")) << files.error;
        EXPECT_FALSE(files.error.contains("Empty Level Pack Cache")) << files.error;
        EXPECT_TRUE(files.wads.isEmpty()) << c.archive;
        EXPECT_EQ(cachedFolders(), QStringList()) << c.archive;
    }
}

TEST_F(PackNamingTest, OfTwoMembersWithOneNameTheLaterIsUsed) {
    REQUIRE_TOOL("bsdtar");
    put("src/a.wad", levelWad("MAP01"));
    put("src/b.wad", levelWad("MAP02"));
    put("src/c.wad", levelWad("MAP03"));
    // The pattern renames both a.wad and b.wad, so the archive holds DUP.WAD (MAP01), c.wad and
    // DUP.WAD (MAP02), in that order.
    ASSERT_TRUE(bsdtar("src", "levels/dup.zip", "zip", {"a.wad", "c.wad", "b.wad"},
                       {"-s", ",^[ab].wad$,DUP.WAD,"}));
    const QStringList listed = [&] {
        QStringList out;
        for (const PackMember& m : listPack(path("levels/dup.zip")).members) out << m.path;
        return out;
    }();
    // One entry is left for the two, and it stands after c.wad, as the later of them does in the
    // archive.
    EXPECT_EQ(listed, QStringList({"c.wad", "DUP.WAD"}));
    const RunFiles files = preparedRunFiles(path("levels"), {"dup.zip"}, crispy, cache);
    ASSERT_TRUE(files.error.isEmpty()) << files.error;
    ASSERT_EQ(files.wads.size(), 2);
    EXPECT_TRUE(files.wads[0].endsWith("/c.wad")) << files.wads[0];
    EXPECT_TRUE(files.wads[1].endsWith("/DUP.WAD")) << files.wads[1];
    // MAP02 came from b.wad, so the bytes are those of the later member and not just its place in
    // the list.
    EXPECT_EQ(readBytes(files.wads[1]), levelWad("MAP02"));
}

TEST_F(PackNamingTest, AnArchiveWithNothingARunUsesIsRefusedAsDamagedAndNothingIsCached) {
    REQUIRE_TOOL("bsdtar");
    put("src/readme.txt", "A level pack\n");
    put("src/music.ogg", QByteArray(100, 'o'));
    // The length is given because the last byte is zero: without it QByteArray would stop there
    // and hold 7 bytes. These 8 bytes are a RAR signature with no member after it.
    put("levels/cut.rar", QByteArray("Rar!\x1a\x07\x01\x00", 8));
    ASSERT_TRUE(bsdtar("src", "levels/text.zip", "zip", {"readme.txt", "music.ogg"}));
    for (const char* archive : {"cut.rar", "text.zip"})
        for (const PackReader& reader : {crispy, woof}) {
            const RunFiles files = preparedRunFiles(path("levels"), {archive}, reader, cache);
            EXPECT_TRUE(files.error.contains(archive)) << files.error;
            EXPECT_TRUE(files.error.contains("damaged or incomplete")) << files.error;
            EXPECT_TRUE(files.wads.isEmpty() && files.patches.isEmpty()) << archive;
            EXPECT_EQ(cachedFolders(), QStringList()) << archive;
            // Planning has to refuse the pack with the very text that preparing gave, so both ways
            // of asking tell the user the same.
            const RunFiles planned = plannedRunFiles(path("levels"), {archive}, reader, cache);
            EXPECT_EQ(planned.error, files.error) << archive;
        }
}

TEST_F(PackNamingTest, TheArchivesOwnFolderEntryIsSkipped) {
    REQUIRE_TOOL("bsdtar");
    put("src/ROOT.WAD", levelWad());
    for (const char* format : {"pax", "zip"}) {
        // Wrapping "zip" in a QString compares the texts; two plain char pointers would compare
        // addresses.
        const QString archive = QString("dot.") + (format == QString("zip") ? "zip" : "tar");
        // Packing "." stores the folder itself as an entry besides the file. The listing must drop
        // that entry and give the file as "ROOT.WAD", without a leading "./".
        ASSERT_TRUE(bsdtar("src", "levels/" + archive, format, {"."}));
        const PackListing listing = listPack(path("levels/") + archive);
        ASSERT_TRUE(listing.error.isEmpty()) << listing.error;
        ASSERT_EQ(listing.members.size(), 1) << archive;
        EXPECT_EQ(listing.members[0].path, "ROOT.WAD");
        const RunFiles files = preparedRunFiles(path("levels"), {archive}, crispy, cache);
        ASSERT_TRUE(files.error.isEmpty()) << files.error;
        ASSERT_EQ(files.wads.size(), 1);
        EXPECT_EQ(readBytes(files.wads[0]), levelWad());
    }
}

}  // namespace

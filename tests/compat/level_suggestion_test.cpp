// The compatibility level a pack suggests, from its WAD as the map readers see it and its text
// file, and each engine's value for a level.
#include "compat/level_suggestion.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "maps/map_fixture.h"
#include "maps/map_list.h"
#include "maps/map_needs.h"

namespace {

// Writes small made-up WADs to a temporary folder, reads them back into the signs of a pack and
// checks the level and the sentence that suggestLevel draws from them. The table sets the signs
// against each other: a COMPLVL lump or a level given in the text file beats what the maps need,
// and the maps beat the text file's engine line. The later tests skip the disk and call the lump
// reader, the data file's level and the engines' arguments directly, so a fault in one of those
// shows apart from the choice between signs.
class LevelSuggestionTest : public ::testing::Test {
  protected:
    // One folder for each test, removed with the fixture; the cases of a table share it and its
    // single pack.wad.
    QTemporaryDir dir;

    // What the pack's WAD and text file suggest with a data file of that level, read as the
    // launcher reads them: the directory, the COMPLVL lump, the maps' needs.
    LevelSuggestion suggested(const std::vector<NamedLump>& lumps, const QByteArray& text = {},
                              int dataLevel = 2) {
        // The bytes stay in memory as well as on disk: complvlLump takes the WAD's bytes with its
        // directory, while listMaps and deepNeeds take paths.
        const QByteArray wad = wadOf(lumps);
        const QString path = dir.filePath("pack.wad");
        QFile f(path);
        // The table writes the same pack.wad again for each case, so the bytes of the case before
        // must be dropped first.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(wad);
        // QFile buffers what it writes, so the file has to be closed before the map readers open
        // it by its path.
        f.close();
        const MapList list = listMaps({}, {path});
        PackSigns pack;
        pack.complvl = complvlLump(wad, readWad(wad).lumps);
        // Needs alone can't tell vanilla maps from no maps at all. With a data level of 2, a plain
        // MAP01 suggests 2, but a pack without maps whose text names just PrBoom+ suggests 0.
        pack.hasMaps = !list.maps.empty();
        // The two readings are joined, so a sign found by either one counts.
        pack.needs = list.needs | deepNeeds({path});
        pack.dataLevel = dataLevel;
        pack.textFile = text;
        return suggestLevel(pack);
    }
};

TEST_F(LevelSuggestionTest, ATableOfPacks) {
    // The engine line stands among others, ends in CR LF and has two blanks before its colon. The
    // expected source shows it with one blank: "Advanced engine needed : Boom compatible".
    const QByteArray kTemplate =
        "===========================================================================\r\n"
        "Title                   : Outpost\r\n"
        "Filename                : outpost.wad\r\n"
        "Advanced engine needed  : Boom compatible\r\n"
        "Primary purpose         : Single play\r\n";
    const struct {
        const char* what;
        std::vector<NamedLump> lumps;
        QByteArray text;
        // The level that "vanilla" in a COMPLVL lump, "None" as the needed engine and maps without
        // special needs fall back on: the same MAP01 gives 2 with data level 2 and 4 with data
        // level 4. With 0 the maps suggest nothing.
        int dataLevel;
        // 0 means that nothing is suggested, and the source is then empty too.
        int level;
        const char* source;
    } cases[] = {
        {"a COMPLVL lump",
         editorRoom("MAP01") + std::vector<NamedLump>{{"COMPLVL", "mbf21\n"}},
         {},
         2,
         21,
         "from the pack's COMPLVL lump: \"mbf21\""},
        {"a COMPLVL lump in capitals over the maps' Boom specials",
         editorRoom("MAP01", 242) + std::vector<NamedLump>{{"COMPLVL", "  MBF  "}},
         {},
         2,
         11,
         "from the pack's COMPLVL lump: \"MBF\""},
        {"a vanilla COMPLVL lump takes the data file's level",
         editorRoom("E1M1") + std::vector<NamedLump>{{"COMPLVL", "vanilla"}},
         {},
         3,
         3,
         "from the pack's COMPLVL lump: \"vanilla\""},
        {"a COMPLVL lump of nonsense is passed over",
         editorRoom("MAP01", 242) + std::vector<NamedLump>{{"COMPLVL", "fast"}},
         {},
         2,
         9,
         "from the maps: Boom specials"},
        {"Boom specials", editorRoom("MAP01", 242), {}, 2, 9, "from the maps: Boom specials"},
        {"Boom's generalized lines",
         editorRoom("MAP01", 0x3000),
         {},
         2,
         9,
         "from the maps: Boom specials"},
        {"MBF's helper dog",
         editorRoom("MAP01", 0, 888),
         {},
         2,
         11,
         "from the maps: MBF things or specials"},
        {"an MBF friendly monster",
         editorRoom("MAP01", 0, 3004, 0x87),
         {},
         2,
         11,
         "from the maps: MBF things or specials"},
        {"an MBF sky transfer",
         editorRoom("MAP01", 271),
         {},
         2,
         11,
         "from the maps: MBF things or specials"},
        {"MBF21 specials", editorRoom("MAP01", 1024), {}, 2, 21, "from the maps: MBF21 features"},
        {"MBF21 things' flags on lines",
         editorRoom("MAP01", 0, 1, 7, 0x1000),
         {},
         2,
         21,
         "from the maps: MBF21 features"},
        {"MBF21 among Boom maps",
         editorRoom("MAP01", 242) + editorRoom("MAP02", 1025),
         {},
         2,
         21,
         "from the maps: MBF21 features"},
        {"vanilla maps with Doom II",
         editorRoom("MAP01"),
         {},
         2,
         2,
         "from the maps: vanilla maps with the data of Doom and Doom II"},
        {"vanilla maps with The Ultimate Doom",
         editorRoom("E4M1"),
         {},
         3,
         3,
         "from the maps: vanilla maps with the data of The Ultimate Doom"},
        {"vanilla maps with Final Doom",
         editorRoom("MAP01"),
         {},
         4,
         4,
         "from the maps: vanilla maps with the data of Final Doom"},
        {"vanilla maps with data of no level", editorRoom("MAP01"), {}, 0, 0, ""},
        {"a text file's complevel line over the maps", editorRoom("MAP01", 242),
         "Tested With : dsda-doom 0.28, complevel 11\n", 2, 11,
         "from the text file: \"Tested With : dsda-doom 0.28, complevel 11\""},
        {"a text file's -cl", editorRoom("MAP01"), "Play it with  -cl 9 please\r\n", 2, 9,
         "from the text file: \"Play it with -cl 9 please\""},
        {"a text file naming the level",
         {},
         "Compatibility level: mbf21\n",
         2,
         21,
         "from the text file: \"Compatibility level: mbf21\""},
        {"the template's engine line, a pack of no maps",
         {{"DEHACKED", "Patch File"}},
         kTemplate,
         2,
         9,
         "from the text file: \"Advanced engine needed : Boom compatible\""},
        {"the engine line comes after the maps", editorRoom("MAP01", 1024), kTemplate, 2, 21,
         "from the maps: MBF21 features"},
        {"Tested With naming MBF",
         {},
         "Tested with: MBF 2.04, PrBoom+\n",
         2,
         11,
         "from the text file: \"Tested with: MBF 2.04, PrBoom+\""},
        {"PrBoom+ alone names no level", {}, "Tested with: PrBoom+ 2.6\n", 2, 0, ""},
        {"no engine needed: the data file's level",
         {},
         "Advanced engine needed: None\n",
         4,
         4,
         "from the text file: \"Advanced engine needed: None\""},
        {"maps for the ZDoom family get none",
         editorRoom("MAP01", 242) + std::vector<NamedLump>{{"DECORATE", "actor Foo {}"}}, kTemplate,
         2, 0, ""},
        {"a nonsense level number", {}, "complevel 99\n", 2, 0, ""},
        {"a text file of control characters and no lines",
         {},
         QByteArray("\x01\x02\x1b[2J complevel\x07 9", 20),
         2,
         0,
         ""},
    };
    // The cases are independent of each other, and an EXPECT that fails doesn't stop the loop, so
    // one run shows every case that is wrong.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelSuggestion s = suggested(c.lumps, c.text, c.dataLevel);
        EXPECT_EQ(s.level, c.level);
        // The whole sentence is compared, which also pins how a quote is tidied: the lump "  MBF
        // " is shown as "MBF", and the two blanks before "-cl 9" become one.
        EXPECT_EQ(s.source, QString::fromUtf8(c.source));
    }
}

TEST_F(LevelSuggestionTest, TheShownLineIsCleanAndShort) {
    // The level stands at the front, so it must be found although the line runs on for 200 more
    // letters and ends in a terminal escape.
    const QByteArray text = "complevel 9 " + QByteArray(200, 'x') + "\x1b[31m\n";
    const LevelSuggestion s = suggested({}, text);
    // Stops the test here if no level is found: the source would then be empty, and the next two
    // checks would pass without testing anything.
    ASSERT_EQ(s.level, 9);
    // The line has 212 characters before its escape, so a limit of 103 for the whole sentence
    // holds only if the line is cut.
    EXPECT_LE(s.source.size(), 22 + 80 + 1);
    EXPECT_FALSE(s.source.contains(QChar(0x1b)));
    // The ellipsis marks the cut and stays inside the closing quote.
    EXPECT_TRUE(s.source.endsWith(u"…\""));
}

TEST(LevelSuggestion, ComplvlLumpBounded) {
    // Outside the file, or too large for a word: no lump.
    const QByteArray wad = wadOf({{"COMPLVL", "boom"}});
    // A copy of the directory that the test can falsify while the WAD's bytes stay as they are.
    std::vector<Lump> lumps = readWad(wad).lumps;
    // The untouched entry must read well first; otherwise the refusals below could have another
    // cause than the changed entry.
    ASSERT_EQ(complvlLump(wad, lumps), QByteArray("boom"));
    // 1 << 20 is 1048576 bytes, far more than this tiny WAD holds and than a level's name needs.
    lumps[0].size = 1 << 20;
    EXPECT_EQ(complvlLump(wad, lumps), std::nullopt);
    // Back to the true length of "boom", so that the next refusal comes from the offset alone.
    lumps[0].size = 4;
    // The start lies inside the file, but four bytes from there end two past its end: the sum of
    // offset and size has to be checked, not the offset by itself.
    lumps[0].offset = wad.size() - 2;
    EXPECT_EQ(complvlLump(wad, lumps), std::nullopt);
    EXPECT_EQ(complvlLump(wad, {}), std::nullopt);
    // The last of two, as the engines take it.
    const QByteArray two = wadOf({{"COMPLVL", "boom"}, {"COMPLVL", "mbf"}});
    // Both lumps are readable here, so "mbf" can come only from the order in the directory.
    EXPECT_EQ(complvlLump(two, readWad(two).lumps), QByteArray("mbf"));
}

TEST(LevelSuggestion, TheDataFilesLevel) {
    const auto lumps = [](const QList<QByteArray>& names) {
        std::vector<NamedLump> out;
        // The lumps are empty because the level is told from the names in the directory.
        for (const QByteArray& n : names) out.push_back({n, {}});
        return readWad(wadOf(out, "IWAD")).lumps;
    };
    const struct {
        GameData data;
        QList<QByteArray> lumps;
        // The same two lumps give 2 as doom2.wad but 4 as TNT.WAD or plutonia.wad, so here the
        // file's name decides, in capitals or not.
        const char* file;
        int level;
    } cases[] = {
        {GameData::Doom, {"PLAYPAL", "E1M1", "E3M1"}, "doom.wad", 2},
        {GameData::Doom, {"PLAYPAL", "E1M1", "E4M1"}, "doom.wad", 3},
        {GameData::Freedoom1, {"FREEDOOM", "E1M1", "E4M1"}, "freedoom1.wad", 3},
        {GameData::Doom2, {"PLAYPAL", "MAP01"}, "doom2.wad", 2},
        {GameData::Doom2, {"PLAYPAL", "MAP01"}, "TNT.WAD", 4},
        {GameData::Doom2, {"PLAYPAL", "MAP01"}, "plutonia.wad", 4},
        {GameData::Freedoom2, {"FREEDOOM", "MAP01"}, "freedoom2.wad", 2},
        {GameData::Heretic, {"PLAYPAL", "E1M1"}, "heretic.wad", 0},
        {GameData::Hexen, {"PLAYPAL", "MAP01"}, "hexen.wad", 0},
        {GameData::Unknown, {"MAP01"}, "levels.wad", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dataFileLevel(c.data, lumps(c.lumps), c.file), c.level) << c.file;
}

TEST(LevelSuggestion, EachEnginesValueForALevel) {
    const struct {
        const char* program;
        int level;
        // An empty list means that the engine gets no argument for that level, as with a level it
        // has no value for or a program that takes none here.
        QStringList arguments;
    } cases[] = {
        {"dsda-doom", 9, {"-complevel", "9"}},
        {"dsda-doom", 2, {"-complevel", "2"}},
        {"prboom-plus", 21, {"-complevel", "21"}},
        {"prboom-plus", 17, {"-complevel", "17"}},
        {"woof", 2, {"-complevel", "vanilla"}},
        {"woof", 4, {"-complevel", "vanilla"}},
        {"woof", 9, {"-complevel", "boom"}},
        {"woof", 11, {"-complevel", "mbf"}},
        {"nugget-doom", 21, {"-complevel", "mbf21"}},
        {"nugget-doom", 17, {}},  // no name for PrBoom+'s own level
        {"dsda-doom", 22, {}},
        {"dsda-doom", -1, {}},
        {"crispy-doom", 9, {}},
        {"gzdoom", 21, {}},
        {"eduke32", 9, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelArguments(engineByFileName(c.program), c.level), c.arguments)
            << c.program << " " << c.level;
    // A null engine is allowed and gives no arguments, so a caller need not check for it first.
    EXPECT_EQ(levelArguments(nullptr, 9), QStringList());
    // levelValue gives the bare value, without the "-complevel" that levelArguments puts before
    // it.
    EXPECT_EQ(levelValue(engineByFileName("woof"), 21), "mbf21");
}

}  // namespace

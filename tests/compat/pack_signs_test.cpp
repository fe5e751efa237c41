// What the chosen files on disk suggest: the level files' COMPLVL lumps and maps, the data
// file's level and the pack's text file, read as the Compatibility choice reads them.
#include "compat/pack_signs.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engines/wad_fixture.h"
#include "maps/map_fixture.h"
#include "support/qstring_print.h"

namespace {

// Lays out small packs on disk, as a player would have them, and passes just their paths to
// readPackSigns, whose result goes on to suggestLevel. This covers what made-up signs can't:
// several level files in load order, the data file's level told from its lumps and name, and the
// choice of a text file from the folder. Each case of the table has its own folder, because a
// stray text file beside the pack would change that choice. The last test checks the choice of the
// text file by itself.
class PackSignsTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;

    QString put(const QString& name, const QByteArray& bytes) {
        return putFile(dir.path(), name, bytes);
    }

    // A data file that the search takes for the game's (identifying lumps, no maps read).
    QString dataFile(const QString& name, const QList<QByteArray>& lumps) {
        std::vector<NamedLump> out;
        // The lumps have names but no content, since the names are what identifies the game.
        for (const QByteArray& n : lumps) out.push_back({n, {}});
        return put(name, wadOf(out, "IWAD"));
    }
};

TEST_F(PackSignsTest, ATableOfPacksOnDisk) {
    // The same lumps also serve for TNT.WAD and plutonia.wad, where the file's name alone turns
    // level 2 into 4.
    const QList<QByteArray> doom2 = {"PLAYPAL", "MAP01", "THINGS", "D_RUNNIN"};
    // E4M1 is what marks this as The Ultimate Doom and gives level 3.
    const QList<QByteArray> ultimate = {"PLAYPAL", "E1M1", "E4M1", "THINGS", "D_E1M1"};
    const struct {
        const char* what;
        // Position in the list gives the name: pack0.wad, pack1.wad and so on. An empty list
        // stands for one chosen file that is no WAD.
        std::vector<std::vector<NamedLump>> wads;  // the level files, in load order
        // Without a data file its level is unknown, so vanilla maps suggest nothing, while maps
        // with Boom or MBF signs still give their level.
        const char* dataName;                      // empty: no data file chosen
        QList<QByteArray> dataLumps;
        // PACK0.TXT belongs to pack0.wad although the case of the letters differs, and it is taken
        // over other.txt beside it.
        std::vector<std::pair<const char*, QByteArray>> texts;  // beside the level files
        int level;
        const char* source;
    } cases[] = {
        {"a COMPLVL lump",
         {editorRoom("MAP01", 242) + std::vector<NamedLump>{{"COMPLVL", "mbf21"}}},
         "doom2.wad",
         doom2,
         {},
         21,
         "from the pack's COMPLVL lump: \"mbf21\""},
        {"the last file's COMPLVL lump",
         {{{"COMPLVL", "boom"}}, editorRoom("MAP01") + std::vector<NamedLump>{{"COMPLVL", "mbf"}}},
         "doom2.wad",
         doom2,
         {},
         11,
         "from the pack's COMPLVL lump: \"mbf\""},
        {"a COMPLVL lump too long to be a word",
         {editorRoom("MAP01", 242) + std::vector<NamedLump>{{"COMPLVL", QByteArray(100, '9')}}},
         "doom2.wad",
         doom2,
         {},
         9,
         "from the maps: Boom specials"},
        {"Boom specials",
         {editorRoom("MAP01", 242)},
         "",
         {},
         {},
         9,
         "from the maps: Boom specials"},
        {"MBF21 things' flags",
         {editorRoom("MAP01", 0, 1, 7, 0x1000)},
         "",
         {},
         {},
         21,
         "from the maps: MBF21 features"},
        {"MBF's helper dog after a vanilla file",
         {editorRoom("MAP01"), editorRoom("MAP02", 0, 888)},
         "",
         {},
         {},
         11,
         "from the maps: MBF things or specials"},
        {"vanilla maps with Doom II",
         {editorRoom("MAP01")},
         "doom2.wad",
         doom2,
         {},
         2,
         "from the maps: vanilla maps with the data of Doom and Doom II"},
        {"vanilla maps with The Ultimate Doom",
         {editorRoom("E1M1")},
         "doom.wad",
         ultimate,
         {},
         3,
         "from the maps: vanilla maps with the data of The Ultimate Doom"},
        {"vanilla maps with TNT: Evilution",
         {editorRoom("MAP01")},
         "TNT.WAD",
         doom2,
         {},
         4,
         "from the maps: vanilla maps with the data of Final Doom"},
        {"vanilla maps with The Plutonia Experiment",
         {editorRoom("MAP01")},
         "plutonia.wad",
         doom2,
         {},
         4,
         "from the maps: vanilla maps with the data of Final Doom"},
        {"vanilla maps with the engine's own data: unknown",
         {editorRoom("MAP01")},
         "",
         {},
         {},
         0,
         ""},
        {"the level file's own text file",
         {editorRoom("MAP01")},
         "doom2.wad",
         doom2,
         {{"PACK0.TXT", "Tested With : dsda-doom, complevel 11\r\n"},
          {"other.txt", "complevel 21\n"}},
         11,
         "from the text file: \"Tested With : dsda-doom, complevel 11\""},
        {"the folder's only text file",
         {editorRoom("MAP01")},
         "doom2.wad",
         doom2,
         {{"readme.txt", "Compatibility level: mbf21\n"}},
         21,
         "from the text file: \"Compatibility level: mbf21\""},
        {"two text files of other names: none is the pack's",
         {editorRoom("MAP01")},
         "doom2.wad",
         doom2,
         {{"a.txt", "complevel 9\n"}, {"b.txt", "complevel 9\n"}},
         2,
         "from the maps: vanilla maps with the data of Doom and Doom II"},
        {"a level file that is no WAD", {}, "doom2.wad", doom2, {}, 0, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case in a folder of its own, so that its text files are the only ones.
        const QString folder = QString::number(++n) + u'/';
        ChosenFiles files;
        // For an empty name gameData keeps its default value, which stands for no choice.
        if (*c.dataName) files.gameData = dataFile(folder + c.dataName, c.dataLumps);
        for (size_t i = 0; i < c.wads.size(); ++i)
            files.levelFiles << put(folder + QStringLiteral("pack%1.wad").arg(i), wadOf(c.wads[i]));
        // The name looks right but the content doesn't: the reading must end with no signs and
        // level 0, not with a failure.
        if (c.wads.empty()) files.levelFiles << put(folder + "pack0.wad", "not a WAD at all");
        // The text files have to exist before readPackSigns runs, since it looks for them in the
        // level file's folder.
        for (const auto& [name, text] : c.texts) put(folder + name, text);
        const LevelSuggestion s = suggestLevel(readPackSigns(files));
        EXPECT_EQ(s.level, c.level);
        EXPECT_EQ(s.source, QString::fromUtf8(c.source));
    }
}

TEST_F(PackSignsTest, TheTextFileOfALevelFile) {
    // Empty files will do, as the choice goes by names. The steps below build on one another in
    // the same folder, so their order matters.
    const QString wad = put("Outpost.wad", "");
    EXPECT_EQ(packTextFile(wad), QString());
    put("notes.txt", "");
    // A lone text file is taken whatever its name is.
    EXPECT_EQ(packTextFile(wad), dir.filePath("notes.txt"));
    put("zzz.txt", "");
    // With two files of other names nothing tells which is the pack's, so neither is taken.
    EXPECT_EQ(packTextFile(wad), QString());
    put("OUTPOST.TXT", "");
    // The WAD's own name settles it even among three text files, and the case of the letters
    // doesn't count.
    EXPECT_EQ(packTextFile(wad), dir.filePath("OUTPOST.TXT"));
}

}  // namespace

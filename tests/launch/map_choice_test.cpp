#include "launch/map_choice.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/qstring_print.h"

namespace {

// The map choice's input from what the window shows: the program's file name from the box
// (a quoted one with switches behind it), the files of the game's kind, and for a Build game no
// data file. An archive that can not be read adds no maps.
TEST(MapChoiceInputTest, TakesTheFilesOfTheGamesKindAndTheProgramsName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList names = {"a.wad", "b.MAP", "c.txt", "d.WAD", "missing.zip", "e.deh"};
    const struct {
        const char* section;
        const char* programText;
        const char* program;
        QStringList files;
        bool build;
        const char* gameData;
    } cases[] = {
        {"doom2",
         "/games/doom2/dsda-doom",
         "dsda-doom",
         {"a.wad", "d.WAD"},
         false,
         "/data/doom2.wad"},
        {"heretic",
         "\"/games/my heretic/HERETIC.EXE\" -file x",
         "HERETIC.EXE",
         {"a.wad", "d.WAD"},
         false,
         "/data/doom2.wad"},
        {"duke3d", "/games/duke/eduke32", "eduke32", {"b.MAP"}, true, ""},
        {"sw", "  SW.EXE  ", "SW.EXE", {"b.MAP"}, true, ""},
    };
    for (const auto& c : cases) {
        const MapChoiceInput in = mapChoiceInput({.section = c.section,
                                                  .programText = c.programText,
                                                  .gameData = "/data/doom2.wad",
                                                  .levelFolder = dir.path(),
                                                  .levelNames = names});
        EXPECT_EQ(in.section, c.section);
        EXPECT_EQ(in.programName, c.program) << c.section;
        EXPECT_EQ(in.buildGame, c.build) << c.section;
        EXPECT_EQ(in.gameData, c.gameData) << c.section;
        QStringList expected;
        for (const QString& f : c.files) expected << dir.path() + u'/' + f;
        EXPECT_EQ(in.levelFiles, expected) << c.section;
        EXPECT_EQ(in.archives, QStringList{dir.path() + "/missing.zip"}) << c.section;
        EXPECT_TRUE(archiveMapFiles(in.archives, c.build).isEmpty()) << c.section;
    }
}

}  // namespace

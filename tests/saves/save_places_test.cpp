/*
 * Pins down which file names count as a game's saves and in which folder they lie. Each game's
 * place is looked up once, and its patterns are then tried on names that must match and on names
 * that must not. A second test resolves the place's subfolder against a real temporary folder.
 */
#include "saves/save_places.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/qstring_print.h"

namespace {

TEST(SavePlaces, EachGamesSaveFilesAndNothingElse) {
    struct Case {
        const char* game;
        const char* subfolder;
        // The others include near misses: DOOMSAV0.DSG.bak and XDOOMSAV0.DSG hold a whole save
        // name, so a pattern not tied to both ends of the name would fail here.
        QStringList saves, others;
    } cases[] = {
        {"doom",
         "",
         {"DOOMSAV0.DSG", "doomsav5.dsg", "doomsav12.dsg"},
         {"DOOM.WAD", "DEFAULT.CFG", "HTICSAV0.HSG", "DOOMSAV0.DSG.bak", "XDOOMSAV0.DSG"}},
        {"doom2", "", {"DOOMSAV1.DSG"}, {"DOOM2.WAD", "GAME0.SAV"}},
        {"heretic", "", {"HTICSAV0.HSG", "hticsav7.hsg"}, {"DOOMSAV0.DSG", "HERETIC.WAD"}},
        {"hexen", "hexndata", {"HEX0.HXS", "hex601.hxs"}, {"HEXEN.WAD", "HEX0.HXS.txt"}},
        {"duke3d", "", {"GAME0.SAV", "game9.sav"}, {"DUKE3D.GRP", "DEMO1.DMO", "GAME0.SAVX"}},
        {"sw", "", {"GAME0.SAV", "GAME12.SAV"}, {"SW.GRP", "SW.CFG"}},
        {"blood", "", {"GAME000.SAV", "game1.sav"}, {"BLOOD.RFF", "BLOOD.INI"}},
    };
    for (const Case& c : cases) {
        const SavePlace place = gameSavePlace(c.game);
        EXPECT_EQ(place.subfolder, c.subfolder) << c.game;
        for (const QString& name : c.saves)
            EXPECT_TRUE(isSaveFileName(name, place.patterns))
                << c.game << " " << name.toStdString();
        for (const QString& name : c.others)
            EXPECT_FALSE(isSaveFileName(name, place.patterns))
                << c.game << " " << name.toStdString();
    }
    EXPECT_TRUE(gameSavePlace("DOOM2").patterns == gameSavePlace("doom2").patterns);
    EXPECT_TRUE(gameSavePlace("quake").patterns.isEmpty());
}

TEST(SavePlaces, TheSubfolderIsFoundInAnyCase) {
    QTemporaryDir game;
    const SavePlace hexen = gameSavePlace("hexen");
    EXPECT_EQ(savePlaceFolder(game.path(), hexen), game.filePath("hexndata"));
    // The look-up above has to come before this: without the folder the place's own spelling
    // hexndata is expected, and once HEXNDATA exists its spelling on the disk wins.
    ASSERT_TRUE(QDir(game.path()).mkdir("HEXNDATA"));
    EXPECT_EQ(savePlaceFolder(game.path(), hexen), game.filePath("HEXNDATA"));
    EXPECT_EQ(savePlaceFolder(game.path(), gameSavePlace("doom")), game.path());
}

}  // namespace

// What the search finds in a made-up computer, and the found list's order.
#include "engines/found_list.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "engines/discovery.h"
#include "engines/search_places.h"
#include "engines/wad_fixture.h"

namespace {

class FoundListTest : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString bin, data, home;
    SearchPlaces places;

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        bin = root.filePath("bin");
        data = root.filePath("wads");
        home = root.filePath("home");
        for (const char* engine : {"gzdoom", "crispy-doom", "chocolate-doom", "chocolate-hexen"})
            putFile(bin, engine, "#!/bin/sh\n", true);
        putFile(bin, "crispy-heretic", "#!/bin/sh\n");  // not executable: no program
        putFile(bin, "my-script", "#!/bin/sh\n", true);
        // Named for nothing: the content tells.
        putFile(data, "phase one.dat", wadBytes(kFreedoom1Lumps));
        putFile(data, "freedoom2.wad", wadBytes(kFreedoom2Lumps));
        putFile(data, "freedm.wad", wadBytes(kFreeDmLumps));
        putFile(data, "doom.wad", wadBytes(kFreedoom1Lumps));  // a copy renamed by its user
        putFile(data, "levels.wad", wadBytes(kDoomLumps, "PWAD"));
        putFile(data, "heretic.wad", "not a wad at all");
        // The user's DOS Doom II, with its own data in its folder.
        putFile(home, "dos/DOOM2/DOOM2.EXE", dosProgramBytes());
        putFile(home, "dos/DOOM2/DOOM2.WAD", wadBytes(kDoom2Lumps));
        // A Windows program of a DOS game's name is no DOS game.
        QByteArray windows = dosProgramBytes();
        qToLittleEndian<quint32>(0x80, windows.data() + 0x3C);
        putFile(home, "win/DOOM.EXE", windows + QByteArray("PE\0\0", 4));
        places.programFolders = {bin, bin + "/", root.filePath("missing")};
        places.dataFolders = {data, data};
        places.dosFolders = {home};
    }

    QStringList lines(const QString& section) const {
        QStringList out;
        for (const FoundEntry& e : foundEntries(findEngines(places), section)) out << e.line;
        return out;
    }
};

TEST_F(FoundListTest, DoomLinesBestFirstWithTheDataTheyPlay) {
    const std::vector<FoundEntry> doom = foundEntries(findEngines(places), "doom");
    ASSERT_EQ(doom.size(), 6u);
    // Two files hold Freedoom: Phase 1; each engine gets both, in the engine table's order.
    EXPECT_EQ(doom[0].line, "chocolate-doom — doom.wad (Freedoom: Phase 1)");
    EXPECT_EQ(doom[0].program, bin + "/chocolate-doom");
    EXPECT_EQ(doom[0].folder, bin);
    EXPECT_EQ(doom[0].iwad, data + "/doom.wad");
    EXPECT_EQ(doom[1].line, "chocolate-doom — phase one.dat (Freedoom: Phase 1)");
    EXPECT_EQ(doom[2].line, "crispy-doom — doom.wad (Freedoom: Phase 1)");
    EXPECT_EQ(doom[5].line, "gzdoom — phase one.dat (Freedoom: Phase 1)");
}

TEST_F(FoundListTest, TheGamesOwnDataBeforeFreedoomBeforeFreeDmAndNativeBeforeDos) {
    EXPECT_EQ(lines("doom2"), QStringList({
                                  "chocolate-doom — DOOM2.WAD (Doom II)",
                                  "crispy-doom — DOOM2.WAD (Doom II)",
                                  "gzdoom — DOOM2.WAD (Doom II)",
                                  "DOOM2.EXE — " + home + "/dos/DOOM2 (DOS)",
                                  "chocolate-doom — freedoom2.wad (Freedoom: Phase 2)",
                                  "crispy-doom — freedoom2.wad (Freedoom: Phase 2)",
                                  "gzdoom — freedoom2.wad (Freedoom: Phase 2)",
                                  "chocolate-doom — freedm.wad (FreeDM)",
                                  "crispy-doom — freedm.wad (FreeDM)",
                                  "gzdoom — freedm.wad (FreeDM)",
                              }));
    const std::vector<FoundEntry> doom2 = foundEntries(findEngines(places), "doom2");
    EXPECT_EQ(doom2[3].iwad, "") << "the DOS game reads its own data";
    EXPECT_EQ(doom2[3].folder, home + "/dos/DOOM2");
}

TEST_F(FoundListTest, AnEngineWithoutDataForTheGameAndGamesWithNothing) {
    EXPECT_EQ(lines("hexen"),
              QStringList({"chocolate-hexen — no data file found, the engine looks itself",
                           "gzdoom — no data file found, the engine looks itself"}));
    EXPECT_EQ(lines("heretic"),
              QStringList({"gzdoom — no data file found, the engine looks itself"}));
    EXPECT_TRUE(lines("duke3d").isEmpty());
    EXPECT_TRUE(lines("").isEmpty());
}

TEST_F(FoundListTest, EachFileOnceHoweverManyPlacesLeadToIt) {
    ASSERT_TRUE(QFile::link(bin, root.filePath("bin-link")));
    places.programFolders << root.filePath("bin-link");
    places.dosFolders << home + "/dos" << home;
    const Findings f = findEngines(places);
    EXPECT_EQ(f.programs.size(), 5u);  // four engines and the DOS game
    EXPECT_EQ(f.data.size(), 5u);      // four in the data folder, one in the DOS game's
}

TEST_F(FoundListTest, TheWalkBelowDosFoldersIsBounded) {
    QString deep = "a";
    for (int i = 1; i < kDosDepth; ++i) deep += "/a";
    putFile(home, deep + "/HERETIC.EXE", dosProgramBytes());
    putFile(home, deep + "/b/HEXEN.EXE", dosProgramBytes());
    putFile(home, ".hidden/SW.EXE", dosProgramBytes());
    const Findings f = findEngines(places);
    auto found = [&](const char* name) {
        for (const FoundProgram& p : f.programs)
            if (p.path.endsWith(name)) return true;
        return false;
    };
    EXPECT_TRUE(found("/HERETIC.EXE"));
    EXPECT_FALSE(found("/HEXEN.EXE")) << "deeper than the walk goes";
    EXPECT_FALSE(found("/SW.EXE")) << "hidden folders are not walked";
}

// What lies in the launcher's own folders comes first, the program before the data file; a
// folder on PATH is no game's folder, however the launcher got there.
TEST_F(FoundListTest, TheLaunchersOwnFoldersComeFirst) {
    const QString own = root.filePath("beside the launcher");
    putFile(own, "DOOM2.EXE", dosProgramBytes());
    putFile(own, "crispy-doom", "#!/bin/sh\n", true);
    putFile(own, "mine.wad", wadBytes(kFreedoom2Lumps));
    places.ownFolders = {own, bin};
    const QStringList doom2 = lines("doom2");
    ASSERT_GE(doom2.size(), 6);
    EXPECT_EQ(doom2.mid(0, 6), QStringList({
                                   // Both beside the launcher: the game's own before Freedoom.
                                   "DOOM2.EXE — " + own + " (DOS)",
                                   "crispy-doom — mine.wad (Freedoom: Phase 2)",
                                   // The program beside it, the data elsewhere.
                                   "crispy-doom — DOOM2.WAD (Doom II)",
                                   "crispy-doom — freedoom2.wad (Freedoom: Phase 2)",
                                   "crispy-doom — freedm.wad (FreeDM)",
                                   // The data beside it, the program elsewhere.
                                   "chocolate-doom — mine.wad (Freedoom: Phase 2)",
                               }));
    // Found once, as the own folder's.
    EXPECT_EQ(lines("doom2").filter("DOOM2.EXE").size(), 2);
}

// A home folder of many folders mounted whole in DOSBox: the game in the usual DOS folder is
// still found, because those folders are looked at first and the walk goes level by level
// through all its places rather than spending its bounds on the first one.
TEST(DosWalkTest, TheUsualGameFoldersComeBeforeAWholeMountedHome) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    putFile(home.path(), ".dosbox/dosbox.conf", "[autoexec]\nmount c ~\nc:\n");
    QDir folders(home.path());
    for (int i = 0; i < kDosFolderBudget + 1000; ++i)
        ASSERT_TRUE(folders.mkdir(QStringLiteral("f%1").arg(i, 5, 10, QLatin1Char('0'))));
    const QString game = putFile(home.path(), "dos/DOOM2/DOOM2.EXE", dosProgramBytes());
    // A game in a mounted folder of its own, one level down, is not crowded out by the home
    // folder's many folders either.
    QTemporaryDir mounted;
    ASSERT_TRUE(mounted.isValid());
    putFile(home.path(), ".dosbox/more.conf",
            "[autoexec]\nmount d \"" + mounted.path().toUtf8() + "\"\n");
    const QString other = putFile(mounted.path(), "HEXEN/HEXEN.EXE", dosProgramBytes());
    QProcessEnvironment env;
    env.insert("HOME", home.path());
    env.insert("PATH", "");
    SearchPlaces places = searchPlacesFrom(env);
    places.dosFolders.removeAll("/opt");
    places.dosFolders.removeAll("/usr/local/games");
    places.dataFolders.clear();

    QStringList found;
    for (const FoundProgram& p : findEngines(places).programs) found << p.path;
    EXPECT_TRUE(found.contains(game)) << found.join(' ').toStdString();
    EXPECT_TRUE(found.contains(other)) << found.join(' ').toStdString();
}

}  // namespace

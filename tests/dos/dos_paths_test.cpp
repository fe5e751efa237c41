// Host paths as the DOS program is given them: 8.3 paths inside the game folder, links with
// generated names in the staging folder for everything else.
#include "dos/dos_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "dos/dos_names.h"
#include "support/file_bytes.h"

namespace {

TEST(ShortNames, ValidNamesAreKeptAndOthersFoldedCutAndNumbered) {
    ShortNamer names;
    const QStringList given{"DOOM2.WAD",
                            "map01.wad",
                            "Map Pack Final One.wad",
                            "Map Pack Final Two.wad",
                            "MAPPACKF.WAD",
                            "a.wad",
                            "A.WAD",
                            "a.wad",
                            "Éléphant rosé.wad",
                            "日本.wad",
                            "...wad",
                            "x;y%z.lmp",
                            "demo.lmp.bak",
                            "README"};
    QStringList got;
    // The order matters: "Map Pack Final One.wad" loses its spaces and is cut to MAPPACKF, Two
    // then has to become MAPPAC~1, and the real MAPPACKF.WAD, though valid, comes too late for its
    // own name and gets MAPPAC~2. A repeated a.wad counts as another file and gets a new number.
    // Where no character can be kept, the base becomes FILE.
    for (const QString& name : given) got << names.take(name);
    EXPECT_EQ(got, QStringList({"DOOM2.WAD", "MAP01.WAD", "MAPPACKF.WAD", "MAPPAC~1.WAD",
                                "MAPPAC~2.WAD", "A.WAD", "A~1.WAD", "A~2.WAD", "ELEPHANT.WAD",
                                "FILE.WAD", "FILE~1.WAD", "XYZ.LMP", "DEMOLMP.BAK", "README"}));
    for (const QString& name : got) EXPECT_TRUE(isValidShortName(name)) << name.toStdString();
}

TEST(ShortNames, ValidityFollowsDosRules) {
    for (const char* valid : {"A", "DOOM2.EXE", "doom2.exe", "12345678.123", "$#&!.()@", "A~1.WAD"})
        EXPECT_TRUE(isValidShortName(valid)) << valid;
    for (const char* invalid : {"", ".", "..", "123456789.WAD", "A.WADS", "A B.WAD", "A.", ".WAD",
                                "A.B.C", "É.WAD", "A;1", "A%.WAD", "A+B"})
        EXPECT_FALSE(isValidShortName(invalid)) << invalid;
}

class DosPathsTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString game;
    StagingPlan plan;

    void SetUp() override {
        game = dir.filePath("games/doom2");
        QDir().mkpath(game);
        plan.gameFolder = game;
    }
    // Creates the file for real, because dosPathOf can answer differently when nothing exists at
    // the path: it then plans for a file the game will write.
    QString make(const QString& relative) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, "x");
        return path;
    }
};

TEST_F(DosPathsTest, EachPathHasItsDosPathAndOnlyWhatNeedsOneIsLinked) {
    struct Case {
        QString file;
        QString dos;
    };
    // One plan serves all the cases, so the numbers build up from row to row. Lying inside the
    // game folder is not enough for C: because "Big Map.wad" has a space and X.WAD sits below a
    // folder whose name is not 8.3, so both are linked on D: by file name alone.
    const QList<Case> cases{
        {"games/doom2/E1.WAD", "C:\\E1.WAD"},
        {"games/doom2/levels/map01.wad", "C:\\LEVELS\\MAP01.WAD"},
        {"games/doom2/Levels/Big Map.wad", "D:\\BIGMAP.WAD"},
        {"games/doom2/long folder name/X.WAD", "D:\\X.WAD"},
        {"wads/Map Pack Final One.wad", "D:\\MAPPACKF.WAD"},
        {"wads/Map Pack Final Two.wad", "D:\\MAPPAC~1.WAD"},
        {"other/MAPPACKF.WAD", "D:\\MAPPAC~2.WAD"},
        {"x/a.wad", "D:\\A.WAD"},
        {"y/a.wad", "D:\\A~1.WAD"},
        {"z/A.WAD", "D:\\A~2.WAD"},
        {"wads/Ünïcödé.wad", "D:\\UNICODE.WAD"},
    };
    QStringList linked;
    for (const Case& c : cases) {
        const QString host = make(c.file);
        EXPECT_EQ(dosPathOf(plan, host), c.dos) << c.file.toStdString();
        if (c.dos.startsWith("D:")) linked << QDir::cleanPath(host);
    }
    QStringList targets;
    for (const StagedLink& link : plan.links) targets << link.target;
    // Links keep the order of the requests and the two C: paths add none, so BIGMAP.WAD, the third
    // case, comes first.
    EXPECT_EQ(targets, linked);
    EXPECT_EQ(plan.links[0].name, "BIGMAP.WAD");
}

TEST_F(DosPathsTest, TheSameFilesInTheSameOrderGetTheSameNames) {
    const QStringList files{make("a/Some Level.wad"), make("b/Some Level.wad"), make("c/x.wad")};
    QStringList first, second;
    StagingPlan again;
    again.gameFolder = game;
    for (const QString& f : files) first << dosPathOf(plan, f);
    for (const QString& f : files) second << dosPathOf(again, f);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, QStringList({"D:\\SOMELEVE.WAD", "D:\\SOMELE~1.WAD", "D:\\X.WAD"}));
}

TEST_F(DosPathsTest, ADemoToRecordLandsInTheFolderTheUserChose) {
    QDir().mkpath(dir.filePath("demos"));
    // A name DOS writes as it stands: the folder is linked and the game writes into it.
    EXPECT_EQ(dosPathOf(plan, dir.filePath("demos/RUN1")), "D:\\DEMOS\\RUN1");
    ASSERT_EQ(plan.links.size(), 1);
    EXPECT_EQ(plan.links[0].target, QDir::cleanPath(dir.filePath("demos")));
    // In the game folder under such a name: written there.
    EXPECT_EQ(dosPathOf(plan, game + "/RUN2"), "C:\\RUN2");
    EXPECT_TRUE(plan.copyBacks.isEmpty());
    // A long name, or one DOS would write in capitals: written in the staging area and moved
    // back under the user's own name afterwards.
    EXPECT_EQ(dosPathOf(plan, dir.filePath("demos/my best run")), "D:\\OUT\\MYBESTRU");
    // Each of these names gets a staging folder of its own. OUT goes back to demos and OUT~1 to
    // the game folder.
    EXPECT_EQ(dosPathOf(plan, game + "/run3"), "D:\\OUT~1\\RUN3");
    ASSERT_EQ(plan.copyBacks.size(), 2);
    EXPECT_EQ(plan.copyBacks[0].hostFolder, QDir::cleanPath(dir.filePath("demos")));
    EXPECT_EQ(plan.copyBacks[0].longBase, "my best run");
    EXPECT_EQ(plan.copyBacks[1].hostFolder, QDir::cleanPath(game));
    EXPECT_EQ(plan.folders, QStringList({"OUT", "OUT~1"}));
}

TEST_F(DosPathsTest, ADemoToPlayBackUnderALongNameIsReachedUnderItsShortName) {
    const QString demo = make("demos/my best run.lmp");
    // The path is passed without its extension, and nothing exists under exactly that name. The
    // answer is the same as for recording, but the existing "my best run.lmp" is noticed and
    // linked into OUT with its extension kept.
    EXPECT_EQ(dosPathOf(plan, dir.filePath("demos/my best run")), "D:\\OUT\\MYBESTRU");
    ASSERT_EQ(plan.links.size(), 1);
    EXPECT_EQ(plan.links[0].name, "OUT/MYBESTRU.LMP");
    EXPECT_EQ(plan.links[0].target, demo);
}

TEST(HostPathArguments, OnlyAbsolutePathsThatExistOrCanBeWrittenAreTranslated) {
    QTemporaryDir dir;
    writeBytes(dir.filePath("e1.wad"), "x");
    EXPECT_TRUE(isHostPathArgument(dir.filePath("e1.wad")));
    EXPECT_TRUE(isHostPathArgument(dir.path()));
    EXPECT_TRUE(isHostPathArgument(dir.filePath("demo1")));  // a demo to record
    // To the host, /v1 and /l2 are absolute paths directly below an existing root, yet they must
    // stay switches. The root itself is refused although it exists, and gone/demo1 fails because
    // its folder is missing, unlike demo1 above.
    for (const QString& other :
         {QString("/v1"), QString("/l2"), QString("-file"), QString("e1.wad"), QString("3"),
          dir.filePath("gone/demo1"), QString("/")})
        EXPECT_FALSE(isHostPathArgument(other)) << other.toStdString();
}

}  // namespace

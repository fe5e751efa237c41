// Where the search looks: the user's environment and DOSBox configuration.
#include "engines/search_places.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engines/wad_fixture.h"

namespace {

// Five lines look like mounts the search should ignore: one stands in another section, one names
// no drive, one has a drive of two letters, one is an imgmount and one only changes drive. The two
// that count show that the command may be in capitals, that ~ becomes the home folder passed in,
// and that quotes keep a folder with a blank whole.
TEST(SearchPlacesTest, DosboxMountsOfTheAutoexecSection) {
    const QString config =
        "[sdl]\r\nmount c /not/this/one\r\n"
        "[autoexec]\r\n"
        "# comment\r\n"
        "mount c ~/dos\r\n"
        "MOUNT D \"/media/games cd\" -t cdrom\r\n"
        "mount\r\n"
        "mount cc /not/a/drive\r\n"
        "imgmount e /tmp/disc.iso\r\n"
        "c:\r\n";
    EXPECT_EQ(dosboxMountFolders(config, "/home/me"),
              QStringList({"/home/me/dos", "/media/games cd"}));
}

TEST(SearchPlacesTest, EnvironmentFoldersInTheirOrder) {
    // HOME points to a temporary folder, so the configuration read is the one written here and not
    // that of whoever runs the test.
    QTemporaryDir home;
    putFile(home.path(), ".dosbox/dosbox-0.74-3.conf", "[autoexec]\nmount c /srv/dosgames\n");
    QProcessEnvironment env;
    env.insert("HOME", home.path());
    env.insert("PATH", "/opt/engines/bin:/usr/bin");
    env.insert("DOOMWADDIR", "/wads");
    env.insert("DOOMWADPATH", "/more/wads:/even/more");
    env.insert("XDG_DATA_HOME", "/data/home");
    env.insert("XDG_DATA_DIRS", "/data/system");
    const SearchPlaces places = searchPlacesFrom(env);

    // Only the front of the list is compared, because further fixed folders may follow.
    EXPECT_EQ(places.programFolders.mid(0, 3),
              QStringList({"/opt/engines/bin", "/usr/bin", "/usr/games"}));
    EXPECT_EQ(places.dataFolders.mid(0, 5),
              QStringList({"/wads", "/more/wads", "/even/more", "/data/home/games/doom",
                           "/data/home/doom"}));
    EXPECT_TRUE(places.dataFolders.contains("/data/system/games/doom"));
    EXPECT_TRUE(places.dataFolders.contains("/usr/share/games/doom"));
    // The usual game folders come first, then the folders DOSBox mounts (one may be the whole
    // home folder); the whole home folder last.
    EXPECT_EQ(places.dosFolders.front(), home.path() + "/dos");
    const qsizetype mount = places.dosFolders.indexOf("/srv/dosgames");
    // indexOf gives -1 for a folder that is not listed, and -1 is greater than no index, so this
    // line also fails when the mount is missing.
    EXPECT_GT(mount, places.dosFolders.indexOf(home.path() + "/GOG Games"));
    EXPECT_LT(mount, places.dosFolders.indexOf("/opt"));
    EXPECT_EQ(places.dosFolders.back(), home.path());
}

}  // namespace

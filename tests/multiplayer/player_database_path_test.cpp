#include <gtest/gtest.h>

#include <QDir>

#include "multiplayer/player_database.h"
#include "shared/launcher_state.h"

namespace {

QString databaseBeside(const QString& inifile) {
    LauncherState s;
    s.inifile = QDir::toNativeSeparators(inifile);
    return QDir::fromNativeSeparators(playerDatabasePath(s));
}

TEST(PlayerDatabasePath, LiesBesideTheSettingsFileWithTheRootsSeparatorKept) {
    EXPECT_EQ(databaseBeside("/games/tarvolin/TARVOLIN.INI"), "/games/tarvolin/tarvolin.ddb");
    EXPECT_EQ(databaseBeside("/home/me/.config/tarvolin/TARVOLIN.INI"),
              "/home/me/.config/tarvolin/tarvolin.ddb");
    // At a root the folder already ends in its separator, and the join adds one more.
    EXPECT_EQ(databaseBeside("/TARVOLIN.INI"), "//tarvolin.ddb");
}

}  // namespace

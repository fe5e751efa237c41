#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/path_text.h"
#include "sets/set_run.h"
#include "support/qstring_print.h"
#include "support/raw_names.h"

// The file's name is Latin-1, as in old archives: found by its bytes, and a name that differs in
// one byte is gone.
TEST(SetRun, ALevelFileNamedInAnotherEncodingIsFound) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RawNames raw(dir.path());
    raw.makeFile("caf\xe9.wad", "x");
    PlaySet set;
    set.levelFolder = dir.path();
    set.files = {{pathText("caf\xe9.wad"), true}, {pathText("caf\xe8.wad"), true}};
    EXPECT_EQ(goneSetParts(set), QStringList{dir.path() + "/" + pathText("caf\xe8.wad")});
}

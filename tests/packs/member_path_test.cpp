// Members' paths as the pack's folder holds them, and the paths that are refused.
#include "packs/member_path.h"

#include <gtest/gtest.h>

#include "support/qstring_print.h"

namespace {

TEST(MemberPathTest, KeptPathsAndRefusals) {
    struct Case {
        QByteArray raw;
        QByteArray kept;  // empty: refused
    };
    // Backslashes count as separators, and empty or "." parts drop out before the result is
    // judged: ".\\C:x.wad" would otherwise be kept as "C:x.wad", a drive path. Only a whole ".."
    // part is refused, so "a..b/..c" stays. "./" leaves nothing and is refused.
    const Case cases[] = {
        {"map.wad", "map.wad"},
        {"pack/maps/e1.wad", "pack/maps/e1.wad"},
        {"./pack//e1.wad", "pack/e1.wad"},
        {"pack\\e1.wad", "pack/e1.wad"},
        {"caf\xe9.wad", "caf\xe9.wad"},
        {"a..b/..c", "a..b/..c"},
        {"pack/", "pack"},
        {"../x.wad", ""},
        {"pack/../../x.wad", ""},
        {"pack\\..\\x.wad", ""},
        {"/etc/x.wad", ""},
        {"\\x.wad", ""},
        {"C:x.wad", ""},
        {"c:/x.wad", ""},
        {".\\C:x.wad", ""},
        {"", ""},
        {"./", ""},
    };
    for (const Case& c : cases) {
        const MemberPath p = memberPath(c.raw);
        // Exactly one of path and refusal is filled, so callers can test either.
        if (c.kept.isEmpty()) {
            EXPECT_FALSE(p.refusal.isEmpty()) << c.raw.toStdString();
            EXPECT_TRUE(p.path.isEmpty()) << c.raw.toStdString();
        } else {
            EXPECT_EQ(p.path, c.kept) << c.raw.toStdString();
            EXPECT_TRUE(p.refusal.isEmpty()) << c.raw.toStdString();
        }
    }
}

}  // namespace

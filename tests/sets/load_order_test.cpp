/*
 * Checks how an order of level files is applied to a choice of them. An order holds a folder and
 * its file names, each ticked or not; applied to the choice it was made for, it rearranges the
 * names and drops the unticked ones. For another choice it changes nothing, and the first test
 * asks orderFits about the same pairs to see that both agree.
 */
#include "sets/load_order.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "support/qstring_print.h"

namespace {

LoadOrder orderOf(const QString& folder, const QList<SetFile>& files) { return {folder, files}; }

}  // namespace

TEST(LoadOrder, TheOrderAppliesToTheChoiceItWasMadeForOnly) {
    const LevelSelection chosen{"/wads", {"a.wad", "b.wad", "fix.deh"}};
    struct Case {
        const char* label;
        LoadOrder order;
        QStringList names;  // what the run gets
        bool fits = true;
    };
    // An unticked name still counts for the fit: with all three unticked the order fits and the
    // run gets no files. Names are compared with their capitals, so FIX.DEH is another file than
    // fix.deh.
    const Case cases[] = {
        {"as listed", loadOrderOf(chosen), {"a.wad", "b.wad", "fix.deh"}},
        {"two swapped",
         orderOf("/wads", {{"b.wad", true}, {"a.wad", true}, {"fix.deh", true}}),
         {"b.wad", "a.wad", "fix.deh"}},
        {"one left out",
         orderOf("/wads", {{"fix.deh", true}, {"a.wad", false}, {"b.wad", true}}),
         {"fix.deh", "b.wad"}},
        {"all left out",
         orderOf("/wads", {{"a.wad", false}, {"b.wad", false}, {"fix.deh", false}}),
         {}},
        {"another folder", orderOf("/other", {{"b.wad", true}, {"a.wad", true}, {"fix.deh", true}}),
         chosen.names, false},
        {"a file fewer", orderOf("/wads", {{"b.wad", true}, {"a.wad", true}}), chosen.names, false},
        {"a file more",
         orderOf("/wads", {{"b.wad", true}, {"a.wad", true}, {"fix.deh", true}, {"c.wad", true}}),
         chosen.names, false},
        {"another file", orderOf("/wads", {{"b.wad", true}, {"a.wad", true}, {"FIX.DEH", true}}),
         chosen.names, false},
    };
    for (const Case& c : cases) {
        const LevelSelection got = inLoadOrder(chosen, c.order);
        EXPECT_EQ(got.names, c.names) << c.label;
        EXPECT_EQ(got.folder, chosen.folder) << c.label;
        EXPECT_EQ(orderFits(chosen, c.order), c.fits) << c.label;
    }
}

TEST(LoadOrder, AFileChosenTwiceCountsTwice) {
    const LevelSelection chosen{"/w", {"a.wad", "a.wad", "b.wad"}};
    EXPECT_EQ(
        inLoadOrder(chosen, orderOf("/w", {{"b.wad", true}, {"a.wad", true}, {"a.wad", true}}))
            .names,
        QStringList({"b.wad", "a.wad", "a.wad"}));
    // As many names and the same two files, but a.wad once and b.wad twice where the choice has it
    // the other way round, so the order does not fit.
    EXPECT_EQ(
        inLoadOrder(chosen, orderOf("/w", {{"b.wad", true}, {"a.wad", true}, {"b.wad", true}}))
            .names,
        chosen.names);
}

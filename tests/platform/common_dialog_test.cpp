/*
 * Checks the conversion of a classic "description | patterns" filter to Qt's form, and a dialog
 * object that passes its title and filter to the host and keeps the file chosen. The fake host
 * records each request, so the tests see what would have been asked without opening a window.
 */
#include "platform/common_dialog.h"

#include <gtest/gtest.h>

#include "platform/desktop_host.h"
#include "support/fake_host.h"

TEST(QtFileFilterTest, DescriptionAndPatternsInQtForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"Demos | *.lmp;*.dmo", "Demos (*.lmp *.dmo)"},
        {"Demos| *.lmp;*.dmo", "Demos (*.lmp *.dmo)"},
        {"User CON files | *.con", "User CON files (*.con)"},
        {"GRP Files | *.grp", "GRP Files (*.grp)"},
    };
    for (const auto& [classic, qt] : cases) EXPECT_EQ(qtFileFilter(classic), qt) << classic;
}

TEST(CommonDialogTest, KeepsItsFilterAndForgetsTheFileOnCancel) {
    FakeHost host;
    CommonDialog common(host);
    EXPECT_EQ(common.DialogTitle, "Demo Selection");
    EXPECT_EQ(common.Filter, "Demos | *.lmp;*.dmo");

    common.Filter = "GRP Files | *.grp";
    // The answers are handed out in turn: the first goes to ShowOpen, and the empty one stands for
    // a cancelled ShowSave.
    host.chosenFiles = {"/games/duke3d/my.grp", ""};
    common.ShowOpen();
    EXPECT_EQ(common.FileName, "/games/duke3d/my.grp");
    common.ShowSave();
    EXPECT_EQ(common.FileName, "");

    ASSERT_EQ(host.fileChoices.size(), 2u);
    for (const auto& choice : host.fileChoices) {
        EXPECT_EQ(choice.filter, "GRP Files | *.grp");
        EXPECT_EQ(choice.title, "Demo Selection");
    }
    EXPECT_FALSE(host.fileChoices[0].save);
    EXPECT_TRUE(host.fileChoices[1].save);
}

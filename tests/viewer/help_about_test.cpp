/*
 * Checks the manual menu entry and the two web page buttons of the main window. Each test loads
 * the window on the scripted host, triggers the actions, then compares the addresses and messages
 * that the host collected, so no desktop program is started. What the program folder should hold
 * is put there before load().
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "support/form_fixture.h"

namespace {

using HelpTest = FormTest;

TEST_F(HelpTest, ManualOpensInTheDesktopsTextProgram) {
    writeFile(programDir.filePath("manual.txt"), "Tarvolin manual\n");
    load();
    form->mnumanual->trigger();
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0], QUrl::fromLocalFile(programDir.filePath("manual.txt")));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(form->viewerIfOpen(), nullptr) << "the manual is not shown in the viewer";
}

TEST_F(HelpTest, WithoutTheManualTheMessageNamesThePathLookedFor) {
    // A folder of that name is no manual either.
    for (bool folderInstead : {false, true}) {
        // The round without a folder must come first: the folder made in the second stays until
        // the fixture goes.
        SCOPED_TRACE(folderInstead);
        if (folderInstead) {
            ASSERT_TRUE(QDir(programDir.path()).mkdir("manual.txt"));
        }
        // The host outlives both rounds; with the first round's message kept, the second would
        // count 2 instead of 1.
        host.messages.clear();
        load();
        form->mnumanual->trigger();
        EXPECT_TRUE(host.opened.empty());
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Can not find " + programDir.path() + "/manual.txt");
        EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
        EXPECT_EQ(host.messages[0].title, kAppTitle);
    }
}

TEST_F(HelpTest, AboutButtonsOpenTheirPagesOnEveryClick) {
    load();
    EXPECT_EQ(form->btngocorvane->text(), "Visit the Doom Wiki");
    EXPECT_EQ(form->btngoquillby->text(), "Visit cppreference.com");
    EXPECT_TRUE(form->Label5->text().contains("Tarvolin"));

    // The first button is clicked again after the other, so a button that worked only once would
    // leave two addresses, not three.
    form->btngocorvane->click();
    form->btngoquillby->click();
    form->btngocorvane->click();
    const std::vector<QUrl> expected = {QUrl("https://doomwiki.org/"),
                                        QUrl("https://en.cppreference.com/w/"),
                                        QUrl("https://doomwiki.org/")};
    EXPECT_EQ(host.opened, expected);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace

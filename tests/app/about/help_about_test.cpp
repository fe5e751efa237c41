/*
 * Drives the Help menu's manual entry and the two buttons of the About tab on a loaded form, and
 * checks what reaches the fake host: the addresses handed to the shell and the message boxes
 * shown. Files in the program folder and the host's replies are set up before load(), then the
 * control is triggered. The host's lists grow within a test, so a count of one also shows that
 * nothing else was opened or said.
 */
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/frmreadtxt.h"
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

TEST_F(HelpTest, WithoutADesktopProgramForTextTheManualOpensInTheViewer) {
    writeFile(programDir.filePath("manual.txt"), "Tarvolin manual\n");
    // The host still records the address but reports that nothing opened it, which sends
    // mnumanual_Click on to showTextFile. That is why one entry in opened is expected below
    // although the viewer shows the text.
    host.shellOpens = false;
    load();
    form->mnumanual->trigger();
    EXPECT_EQ(host.opened.size(), 1u);
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
    const frmreadtxt* viewer = form->viewerIfOpen();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Reading " + programDir.filePath("manual.txt"));
    EXPECT_EQ(viewer->txtfile->toPlainText(), "Tarvolin manual\n");
}

TEST_F(HelpTest, WithoutABrowserTheAboutButtonNamesTheAddress) {
    host.shellOpens = false;
    load();
    form->btngocorvane->click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains("https://doomwiki.org/"));
}

TEST_F(HelpTest, WithoutTheManualTheMessageNamesThePathLookedFor) {
    // A folder of that name is no manual either.
    for (bool folderInstead : {false, true}) {
        SCOPED_TRACE(folderInstead);
        if (folderInstead) {
            ASSERT_TRUE(QDir(programDir.path()).mkdir("manual.txt"));
        }
        // Without this the first round's message would still be in the list and the second round
        // would count two.
        host.messages.clear();
        load();
        form->mnumanual->trigger();
        EXPECT_TRUE(host.opened.empty());
        ASSERT_EQ(host.messages.size(), 1u);
        // The message names the place beside the program, though findManual has tried the install
        // places as well.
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

    // The first button is pressed again after the other one, so a page opened before must open
    // again and the order of the clicks must be kept.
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

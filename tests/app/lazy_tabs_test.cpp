// The tabs that are not shown at start are built when first shown; once shown, each has the
// controls, captions and accessible names it had when every tab was built at start.
#include <QPushButton>
#include <QTabWidget>

#include "app/tab_description.h"
#include "support/form_fixture.h"

namespace {

using LazyTabsTest = FormTest;

// Recorded from the window that built all four tabs at start.
const QStringList kTabsAsBuiltAtStart[] = {
    {
        "Label10 | QLabel | Nodes |  | Nodes | cbonodes | shown",
        "Label11 | QLabel | COM Port |  | COM Port | cbocom | shown",
        "Label15 | QLabel | Address: |  | Address: | txtaddress | shown",
        "Label16 | QLabel | Port: |  | Port: | txtport | shown",
        "Label3 | QLabel | Name |  | Name | cboname | shown",
        "Label4 | QLabel | Nick/Handle |  | Nick/Handle | txtnick | shown",
        "Label6 | QLabel | Connection |  | Connection | cboconnect | shown",
        "Label7 | QLabel | Play |  | Play | cboplaytype | shown",
        "Label8 | QLabel | Phone Number |  | Phone Number | txtphone | shown",
        "btnbuildmulti | QPushButton | Run Duke3d Multiplayer |  | Run Duke3d Multiplayer |  | "
        "shown",
        "btnplay | QPushButton | Run Doom Multiplayer |  | Run Doom Multiplayer |  | shown",
        "btnsavem | QPushButton | Save Deathmatch Database |  | Save Deathmatch Database |  | "
        "shown",
        "cbocom | QComboBox | 1,2,3,4, | COM Port | COM Port |  | shown",
        "cboconnect | QComboBox | IPX,Already,Answer,Dial,Internet, | Connection | Connection |  | "
        "shown",
        "cboname | QComboBox | SelectName | Name | SelectName |  | shown",
        "cbonodes | QComboBox | 1,2,3,4,5,6,7,8, | Nodes | Nodes |  | shown",
        "cboplayset | QComboBox | (none),(none) | Play set: | (none) |  | shown",
        "cboplaytype | QComboBox | Deathmatch,Co-Op,Altdeath, | Play | Play |  | shown",
        "lblplayset | QLabel | Play set: |  | Play set: | cboplayset | shown",
        "txtaddress | QLineEdit |  | Address: | Address: |  | shown",
        "txtnick | QLineEdit |  | Nick/Handle | Nick/Handle |  | shown",
        "txtphone | QLineEdit |  | Phone Number | Phone Number |  | shown",
        "txtport | QLineEdit | 2342 | Port: | Port: |  | shown",
    },
    {
        "Dir2 | DirList |  | Folder | Folder |  | shown",
        "Drive2 | DriveList |  | Drive |  |  | shown",
        "File3 | FileList |  | Programs | Programs |  | shown",
        "Label17 | QLabel | Found on this computer: |  | Found on this computer: | lstfound | "
        "shown",
        "Label18 | QLabel | Data file: |  | Data file: | txtiwad | shown",
        "Label19 | QLabel | DOSBox: |  | DOSBox: | txtdosbox | shown",
        "btnclearsettings | QPushButton | Clear Settings |  | Clear Settings |  | shown",
        "btndosbox | QPushButton | ... | Browse for DOSBox | Browse for DOSBox |  | shown",
        "btnfindwads | QPushButton | Find Wads |  | Find Wads |  | hidden",
        "btniwad | QToolButton | ... | Choose the data file | Choose the data file |  | shown",
        "btnmapdir | QPushButton | Save Default Map Dir |  | Save Default Map Dir |  | shown",
        "btnsave | QPushButton | Save Current Game |  | Save Current Game |  | shown",
        "btnsaveresponse | QPushButton | Save default.res |  | Save default.res |  | shown",
        "chkdosboxconf | QCheckBox | My DOSBox settings | Use my DOSBox settings | Use my "
        "DOSBox "
        "settings |  | shown",
        "lstfound | QListWidget |  | Found on this computer: | Found on this computer: |  | shown",
        "txtdosbox | QLineEdit |  | DOSBox: | DOSBox: |  | shown",
        "txtfindwads | QLineEdit | Text1 | Level list | Level list |  | hidden",
        "txtiwad | QLineEdit |  | Data file: | Data file: |  | shown",
        "txtresname | QLineEdit | default.res | Response file name | Response file name |  | shown",
    },
    {
        "Label5 | QLabel | Tarvolin Front End v3.5\\n\\nA launcher for Doom, Doom2, Heretic, "
        "Hexen, "
        "Duke3D, Blood and Shadow Warrior: pick a game, pick your levels and options, and play, "
        "alone or over the network.\\n\\nWritten by the Tarvolin developers.\\n\\nHelp, Manual "
        "(F1) "
        "tells how to set up your games.\\n\\nThe games named here are trademarks of their owners. "
        "Tarvolin comes with no game files of its own. |  | Tarvolin Front End v3.5\\n\\nA "
        "launcher "
        "for Doom, Doom2, Heretic, Hexen, Duke3D, Blood and Shadow Warrior: pick a game, pick your "
        "levels and options, and play, alone or over the network.\\n\\nWritten by the Tarvolin "
        "developers.\\n\\nHelp, Manual (F1) tells how to set up your games.\\n\\nThe games named "
        "here "
        "are trademarks of their owners. Tarvolin comes with no game files of its own. |  | shown",
        "btngocorvane | QPushButton | Visit the Doom Wiki | Visit the Doom Wiki | Visit the Doom "
        "Wiki |  | shown",
        "btngoquillby | QPushButton | Visit cppreference.com | Visit cppreference.com | Visit "
        "cppreference.com |  | shown",
    },
};

// Guards the delay itself: loading and showing the window must leave the pages behind the first
// tab empty.
TEST_F(LazyTabsTest, HiddenTabsAreNotBuiltAtStart) {
    frmd2fe& f = load();
    f.show();
    for (int tab : {frmd2fe::kMultiplayerTab, frmd2fe::kSetupTab, frmd2fe::kAboutTab}) {
        EXPECT_FALSE(f.tabBuilt(tab)) << tab;
        // Looks at the page as well as the flag. findChildren searches all levels, so even one
        // nested widget built too early would fail here.
        EXPECT_TRUE(f.SSTab1->widget(tab)->findChildren<QWidget*>().isEmpty()) << tab;
    }
}

// Opens the tabs one after another, as a user would, and compares each with its recorded
// description. A control that is added, renamed or recaptioned on these pages has to be changed in
// the recorded lists too.
TEST_F(LazyTabsTest, ShownTabHasTheControlsCaptionsAndNamesItHadWhenBuiltAtStart) {
    frmd2fe& f = load();
    f.show();
    // Tab 0 is the page shown at start and has no recorded list, so tab n is compared with element
    // n - 1: tab 1 with the multiplayer controls in element 0, tab 3 with the about page in
    // element 2.
    for (int tab = 1; tab < 4; ++tab) {
        // Making the tab current is what builds it; the controls can't be described before this.
        f.SSTab1->setCurrentIndex(tab);
        ASSERT_TRUE(f.tabBuilt(tab));
        // The false leaves out places, sizes and fonts, which the recorded lines don't hold.
        // Joined into one text, a mismatch is reported by the line that differs.
        EXPECT_EQ(describeControls(f.SSTab1->widget(tab), false).join('\n').toStdString(),
                  kTabsAsBuiltAtStart[tab - 1].join('\n').toStdString());
    }
    // Shown with their page, except what was hidden on purpose.
    EXPECT_TRUE(f.btngocorvane->isVisible());
    // The loop ended on the about page. A widget counts as visible only while its page is, so the
    // setup page must be brought to the front before its buttons are checked.
    f.SSTab1->setCurrentIndex(frmd2fe::kSetupTab);
    EXPECT_TRUE(f.btnsave->isVisible());
    // Stays hidden although its page is now showing, matching the "hidden" in its recorded line.
    EXPECT_FALSE(f.btnfindwads->isVisible());
}

// A tab built because code used one of its controls, before any showing, looks the same as
// one built when the user first opened it: places, sizes and fonts included.
TEST_F(LazyTabsTest, TabBuiltOnUseMatchesTabBuiltOnFirstShow) {
    // This form gets its tabs by being shown first and switched later; the second one below gets
    // them before it is shown.
    frmd2fe& shown = load();
    shown.show();
    // A host of its own keeps the two forms from sharing recorded calls. Declared before the form
    // that uses it, it is also destroyed after that form.
    FakeHost otherHost;
    // Both forms must start from the same folders, or the folder and file lists on the setup page
    // could differ for reasons unrelated to when the tab was built.
    otherHost.folder = host.folder;
    otherHost.current = host.current;
    frmd2fe used(otherHost);
    // Called by hand because this form doesn't come from the fixture's load().
    used.Form_Load();
    // Has to run before show(): the case under test is a page built while the window has never
    // been visible.
    for (int tab = 1; tab < 4; ++tab) used.ensureTab(tab);
    used.show();
    for (int tab = 1; tab < 4; ++tab) {
        // For this form the switch builds the tab, while for the other it only reveals one built
        // earlier. Both must be on the same page, since the description includes whether a control
        // is shown.
        shown.SSTab1->setCurrentIndex(tab);
        used.SSTab1->setCurrentIndex(tab);
        // The true adds places, sizes and fonts, so a layout that depended on the moment of
        // building would show up here.
        EXPECT_EQ(describeControls(shown.SSTab1->widget(tab), true).join('\n').toStdString(),
                  describeControls(used.SSTab1->widget(tab), true).join('\n').toStdString());
    }
}

// Using a control of a hidden tab builds the tab, and its events are wired with it.
TEST_F(LazyTabsTest, UsingAControlBuildsItsTabWithItsWiring) {
    // The window is never shown in this test, so the tabs can be built only through use of their
    // controls.
    frmd2fe& f = load();
    EXPECT_FALSE(f.tabBuilt(frmd2fe::kMultiplayerTab));
    // Merely reading the control has to build its page, and the text shows that the box is already
    // filled at that moment.
    EXPECT_EQ(f.cboname->currentText(), "SelectName");
    EXPECT_TRUE(f.tabBuilt(frmd2fe::kMultiplayerTab));
    // Only the page that owns the control is built; the setup page waits for its own first use in
    // the click below.
    EXPECT_FALSE(f.tabBuilt(frmd2fe::kSetupTab));
    f.btnsave->click();  // no game chosen: the setup handler says so
    // Exactly one message shows that the click reached its handler and that the handler ran once;
    // wiring the button twice would give two.
    ASSERT_EQ(host.messages.size(), 1u);
}

}  // namespace

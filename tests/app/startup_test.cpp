/*
 * Checks what the load step makes of the settings file and the command line: without a level it
 * fills the state from the default game, and with one it hands the level to that game and ends the
 * program. The fake host records calls, starts and messages in place of acting on them, while the
 * settings are a real file. Each test therefore writes its settings and sets the arguments before
 * loading. The last test holds the windowless path, runPassThrough, against the window's own load
 * step.
 */
#include "app/startup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>

#include "launch/pass_through.h"
#include "support/form_fixture.h"

namespace {

using StartupTest = FormTest;

TEST_F(StartupTest, WithoutSettingsFileTheGameIsEmptyAndNothingStarts) {
    frmd2fe& f = load();
    EXPECT_EQ(f.state.inifile, QDir::toNativeSeparators(iniPath()));
    EXPECT_TRUE(f.state.gameexe.isEmpty());
    EXPECT_TRUE(f.state.gamedir.isEmpty());
    EXPECT_TRUE(f.state.gamedrive.isEmpty());
    EXPECT_TRUE(f.state.nameofgame.isEmpty());
    EXPECT_TRUE(host.starts.empty());
    EXPECT_EQ(host.endCount, 0);
}

// Loading fills the program, folder, drive and type of the default game, but nameofgame stays
// empty and no game button is checked. The type "duke" comes from the game name duke3d, as the
// settings hold no such entry.
TEST_F(StartupTest, ReadsTheDefaultGameWithoutChoosingIt) {
    writeIni(
        "[StartUp]\r\nDefaultGame=duke3d\r\n[duke3d]\r\nnameofexe=/g/duke3d/DUKE3D.EXE\r\n"
        "dirofexe=/g/duke3d\r\ndriveofexe=/g/\r\n");
    frmd2fe& f = load();
    EXPECT_EQ(f.state.gameexe, "/g/duke3d/DUKE3D.EXE");
    EXPECT_EQ(f.state.gamedir, "/g/duke3d");
    EXPECT_EQ(f.state.gamedrive, "/g/");
    EXPECT_EQ(f.state.gametype, "duke");
    EXPECT_TRUE(f.state.nameofgame.isEmpty());
    EXPECT_EQ(f.gameButtons->checkedButton(), nullptr);
}

TEST_F(StartupTest, DefaultGameWithoutSectionGivesNogame) {
    writeIni("[StartUp]\r\nDefaultGame=hexen\r\n");
    frmd2fe& f = load();
    // A default game without a section leaves the text "nogame" here, whereas a missing settings
    // file leaves gameexe empty, so both values occur when there is no program.
    EXPECT_EQ(f.state.gameexe, "nogame");
    EXPECT_TRUE(f.state.gamedir.isEmpty());
    EXPECT_TRUE(f.state.gametype.isEmpty());
}

TEST_F(StartupTest, PassThroughStartsTheDefaultGameWithTheLevelAndEnds) {
    writeIni(
        "[StartUp]\r\nDefaultGame=doom\r\n[doom]\r\nnameofexe=C:\\DOOM\\DOOM.EXE\r\n"
        "dirofexe=C:\\DOOM\r\ndriveofexe=C:\\\r\n");
    host.arguments = "C:\\LEVELS\\E1.WAD";
    form = std::make_unique<frmd2fe>(host);
    // False goes with a load that ended in a hand-over: the form is not to be shown.
    EXPECT_FALSE(form->Form_Load());
    // The whole list is compared, so the order counts too: drive and folder are changed before the
    // start, and the program ends last.
    EXPECT_EQ(host.calls, QStringList({"ChangeDrive C:\\", "ChangeFolder C:\\DOOM",
                                       "StartProgram C:\\DOOM\\DOOM.EXE -file C:\\LEVELS\\E1.WAD",
                                       "EndProgram"}));
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].style, WindowStyle::MaximizedFocus);
    EXPECT_FALSE(form->isVisible());
}

// With no default game there is nothing to start: the user is told so and how to name one,
// not shown the failure of a command line without a program.
TEST_F(StartupTest, PassThroughWithoutDefaultGameSaysHowToSetOne) {
    host.arguments = "/levels/e1.wad";
    form = std::make_unique<frmd2fe>(host);
    EXPECT_FALSE(form->Form_Load());
    EXPECT_TRUE(host.starts.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    const QString text = host.messages[0].text;
    EXPECT_TRUE(text.startsWith("No default game is set, so no game can open /levels/e1.wad."))
        << text.toStdString();
    for (const QString& hint : {QStringLiteral("Setup tab"), QStringLiteral("DefaultGame"),
                                QStringLiteral("[StartUp]"), QDir::toNativeSeparators(iniPath())})
        EXPECT_TRUE(text.contains(hint)) << hint.toStdString();
    EXPECT_EQ(host.messages[0].title, "Tarvolin");
    // The message does not replace the ending: EndProgram must still come, and come last.
    EXPECT_EQ(host.calls.last(), "EndProgram");
}

// The program hands a level file over without building the main window it would never show;
// what reaches the host is the same as through the window's load step.
TEST_F(StartupTest, PassThroughWithoutTheWindowDoesWhatTheWindowsLoadStepDoes) {
    // Three cases: a complete default game, a default game without its section, and a settings
    // file with nothing in it.
    const QByteArray inis[] = {
        "[StartUp]\r\nDefaultGame=doom\r\n[doom]\r\nnameofexe=C:\\DOOM\\DOOM.EXE\r\n"
        "dirofexe=C:\\DOOM\r\ndriveofexe=C:\\\r\n",
        "[StartUp]\r\nDefaultGame=hexen\r\n", ""};
    for (const QByteArray& ini : inis) {
        writeIni(ini);
        FakeHost viaWindow;
        // Both hosts share the fixture's folder, so both paths read the settings file just
        // written.
        viaWindow.folder = host.folder;
        viaWindow.arguments = "C:\\LEVELS\\E1.WAD";
        // Destroyed at the end of each pass, so the count of top-level widgets after the loop is
        // zero unless something else left a window behind.
        frmd2fe window(viaWindow);
        window.Form_Load();

        FakeHost direct;
        direct.folder = host.folder;
        direct.arguments = viaWindow.arguments;
        runPassThrough(direct);
        EXPECT_EQ(direct.calls, viaWindow.calls) << ini.toStdString();
        // Must stop the test on a difference, since the loop below indexes both lists by the size
        // of one.
        ASSERT_EQ(direct.messages.size(), viaWindow.messages.size());
        for (size_t i = 0; i < direct.messages.size(); ++i)
            EXPECT_EQ(direct.messages[i].text, viaWindow.messages[i].text);
    }
    // The window of the comparison is the only one made.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

}  // namespace

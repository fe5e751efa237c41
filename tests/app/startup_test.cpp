#include <QButtonGroup>
#include <QDir>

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
    EXPECT_FALSE(form->Form_Load());
    EXPECT_EQ(host.calls, QStringList({"ChangeDrive C:\\", "ChangeFolder C:\\DOOM",
                                       "StartProgram C:\\DOOM\\DOOM.EXE -file C:\\LEVELS\\E1.WAD",
                                       "EndProgram"}));
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].style, WindowStyle::MaximizedFocus);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(StartupTest, PassThroughWithoutDefaultGameShowsTheFailureAndEnds) {
    host.arguments = "/levels/e1.wad";
    host.failChangeFolder = "No such file or directory";
    form = std::make_unique<frmd2fe>(host);
    EXPECT_FALSE(form->Form_Load());
    EXPECT_TRUE(host.starts.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith("Can not start  -file /levels/e1.wad"));
    EXPECT_EQ(host.calls.last(), "EndProgram");
}

}  // namespace

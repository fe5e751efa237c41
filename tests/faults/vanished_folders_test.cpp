// Folders that go away while the launcher shows them or relies on them: a level folder
// removed under the level browser, a game folder gone by the time of a launch.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <functional>

#include "launch/launch_fixture.h"

namespace {

class VanishedFolderTest : public LaunchFormTest {
  protected:
    QString oldFolder;

    void SetUp() override {
        LaunchFormTest::SetUp();
        oldFolder = QDir::currentPath();
    }
    void TearDown() override {
        QDir::setCurrent(oldFolder);
        LaunchFormTest::TearDown();
    }

    int rowOfFolder(const QString& folder) const {
        for (int i = 0; i < form->Dir1->count(); ++i)
            if (form->Dir1->folderAt(i) == folder) return i;
        return -1;
    }

    // The messages since the last call, which must include one naming the folder as unreadable.
    void expectFolderNamed(const QString& folder) {
        const QStringList texts = host.messageTexts();
        EXPECT_TRUE(texts.filter("The folder " + folder + " can not be read: ").size() == 1)
            << texts.join('\n').toStdString();
        host.messages.clear();
    }
};

TEST_F(VanishedFolderTest, ALevelFolderRemovedWhileShownIsNamedAndTheListsGoOn) {
    makeFile("top.wad");
    makeFile("top.txt");
    frmd2fe& f = chooseGame("doom2", {"a.wad", "a.txt"}, "levels");
    ASSERT_TRUE(QDir(levels).removeRecursively());

    // A double click on the level still listed, and the run button: the file is named and
    // nothing starts; the list stays as it was.
    for (const auto& launch :
         {std::function<void()>([&] { clicks::doubleClick(f.File1, rowOf(f.File1, "a.wad")); }),
          std::function<void()>([&] { f.btnrun->click(); })}) {
        launch();
        EXPECT_TRUE(host.starts.empty());
        const QStringList texts = host.messageTexts();
        EXPECT_EQ(texts.filter("The level file " + levels + "/a.wad can not be found").size(), 1)
            << texts.join('\n').toStdString();
        host.messages.clear();
        EXPECT_EQ(items(f.File1), QStringList{"a.wad"});
    }

    // Opening the folder itself says so; the folder above opens, and the file lists follow.
    f.Dir1->open(rowOfFolder(levels));
    expectFolderNamed(levels);
    EXPECT_EQ(f.Dir1->path(), levels);
    const int up = rowOfFolder(workDir.path());
    ASSERT_GE(up, 0);
    f.Dir1->open(up);
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
    EXPECT_EQ(f.Dir1->path(), workDir.path());
    EXPECT_EQ(f.File1->path(), workDir.path());
    EXPECT_EQ(items(f.File1), QStringList{"top.wad"});
    EXPECT_EQ(items(f.File2), QStringList{"top.txt"});
    f.mnurefresh->trigger();
    EXPECT_TRUE(host.messages.empty());
}

struct Launch {
    const char* name;
    const char* section;
    std::function<void(frmd2fe&)> start;
    const char* program;  // the start of the command line, behind the game folder
    bool switchesOff;     // the one-shot options, as after a launch
};

const Launch kLaunches[] = {
    {"Run Doom2", "doom2", [](frmd2fe& f) { f.btnrun->click(); }, "/DOOM2.EXE -file ", true},
    {"Run Duke3d", "duke3d", [](frmd2fe& f) { f.btnrunbuild->click(); }, "/DUKE3D.EXE  -map ",
     true},
    {"response file", "doom2",
     [](frmd2fe& f) { clicks::doubleClick(f.fileresponse, f.fileresponse->indexOf("my.res")); },
     "/DOOM2.EXE @", false},
    {"Run Doom Multiplayer", "doom2", [](frmd2fe& f) { f.btnplay->click(); },
     "/ipxsetup.exe -nodes ", true},
    {"Run Duke3d Multiplayer", "duke3d", [](frmd2fe& f) { f.btnbuildmulti->click(); },
     "commit.exe  -map ", true},
};

// The game folder is really entered: a missing one must stop the launch before anything is
// started or written.
TEST_F(VanishedFolderTest, AGameFolderMissingAtLaunchNamesTheCommandLineAndStartsNothing) {
    host.forReal = true;
    for (const Launch& l : kLaunches) {
        SCOPED_TRACE(l.name);
        makeFile(QString("games/%1/my.res").arg(l.section));
        frmd2fe& f = chooseGame(l.section, {"e1.wad", "e1.map"}, "levels");
        ASSERT_GE(f.fileresponse->indexOf("my.res"), 0);
        selectLevels({"e1.wad", "e1.map"});
        f.cboconnect->setEditText("IPX");
        tick(f.chkfast);
        f.state.fast = " -fast";
        ASSERT_TRUE(QDir(gameDir).removeRecursively());

        l.start(f);

        const QString line = QString(l.program).startsWith('/') ? gameDir + l.program : l.program;
        const FakeHost::Message& last = host.messages.back();
        EXPECT_TRUE(last.text.startsWith("Can not start " + line)) << last.text.toStdString();
        EXPECT_TRUE(last.text.endsWith("\n\nThe folder \"" + gameDir +
                                       "\" can not be opened: No such file or directory"))
            << last.text.toStdString();
        EXPECT_EQ(last.title, "Tarvolin");
        EXPECT_TRUE(host.starts.empty());
        EXPECT_FALSE(QFileInfo::exists(gameDir)) << "nothing is written for the game";
        EXPECT_EQ(f.state.fast.isEmpty(), l.switchesOff);
        EXPECT_EQ(f.chkfast->isChecked(), !l.switchesOff);
        EXPECT_TRUE(f.state.wad.isEmpty());
        form.reset();
    }
}

}  // namespace

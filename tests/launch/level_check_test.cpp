// A level file deleted after the list showed it: every launch that takes the level list
// names the file and starts nothing, and starts as before once the file is back.
#include "launch/level_check.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "app/level_tab/level_browser.h"
#include "launch/launch_fixture.h"

namespace {

// One row per way of launching: the test sets up the game in section, selects both files, deletes
// gone and then calls launch on the loaded window, so a new launch path needs only a new row in
// the table.
struct LaunchCase {
    const char* name;
    const char* section;
    const char* kept;  // selected and left in place
    const char* gone;  // selected, then deleted
    std::function<void(frmd2fe&)> launch;
    // Rows that leave this out get true; the response_save row passes false, which sends the last
    // check to the written file instead of the started program.
    bool startsAProgram = true;  // else it writes the response file
};

// Fills in a connection and a node count of 2; the network rows call it inside their launch
// function, so it runs again for the second launch.
void connectByIpx(frmd2fe& f) {
    f.cboconnect->setEditText("IPX");
    f.cbonodes->setEditText("2");
}

const LaunchCase kLaunches[] = {
    {"doom_run", "doom2", "keep.wad", "gone.wad", [](frmd2fe& f) { f.btnrun->click(); }},
    {"double_click", "doom2", "keep.wad", "gone.wad",
     [](frmd2fe& f) { File1_DblClick(f.levelView, f, f.host, f.state); }},
    {"build_run", "duke3d", "keep.map", "gone.map", [](frmd2fe& f) { f.btnrunbuild->click(); }},
    {"response_save", "doom2", "keep.wad", "gone.wad",
     [](frmd2fe& f) { f.btnsaveresponse->click(); }, false},
    {"doom_network", "doom2", "keep.wad", "gone.wad",
     [](frmd2fe& f) {
         connectByIpx(f);
         f.btnplay->click();
     }},
    {"commit_network", "duke3d", "keep.map", "gone.map",
     [](frmd2fe& f) {
         connectByIpx(f);
         f.btnbuildmulti->click();
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes, so it has to stay in the namespace of LaunchCase.
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class MissingLevelTest : public LaunchFormTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(MissingLevelTest, NamesTheFileAndStartsNothing) {
    const LaunchCase& c = GetParam();
    frmd2fe& f = chooseGame(c.section, {c.kept, c.gone});
    selectLevels({c.kept, c.gone});
    f.txtskill->setText("3");
    // Built only after chooseGame, which is what fills in levels and gameDir.
    const QString gone = levels + "/" + c.gone;
    ASSERT_TRUE(QFile::remove(gone));
    // Taken before the launch, so that a file the launch adds to the game folder shows up as a
    // difference.
    const QStringList before = QDir(gameDir).entryList(QDir::Files);

    c.launch(f);

    // Has to be an ASSERT, since the next line indexes the first message.
    ASSERT_EQ(host.messages.size(), 1u) << host.messageTexts().join('\n').toStdString();
    EXPECT_TRUE(host.messages[0].text.contains(gone)) << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.starts.empty());
    EXPECT_FALSE(host.calls.join('\n').contains("ChangeFolder"));
    EXPECT_TRUE(f.state.wad.isEmpty());
    EXPECT_EQ(QDir(gameDir).entryList(QDir::Files), before);  // no response or COMMIT file

    // Back in place, the same launch goes ahead with both files.
    makeFile(QFileInfo(levels).fileName() + "/" + c.gone);
    host.messages.clear();
    // The starts are not cleared here: the check above expects none, so the count of one below
    // belongs to the second launch.
    host.calls.clear();
    c.launch(f);
    if (c.startsAProgram) {
        ASSERT_EQ(host.starts.size(), 1u) << host.messageTexts().join('\n').toStdString();
        EXPECT_TRUE(host.starts[0].commandLine.contains(gone));
    } else {
        // The file is read as raw bytes, so the path is converted to the local 8-bit encoding
        // before the search.
        EXPECT_TRUE(readFile(gameDir + "/default.res").contains(gone.toLocal8Bit()));
    }
}

// The row's name becomes the end of the test's name, such as doom_run, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Launches, MissingLevelTest, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

// For WAD, gone.txt is passed over for its extension and here.wad exists, so folder.wad is the
// first one reported: a folder does not count as a level file. For MAP no name in the list has the
// right extension, and the result is empty although two files are absent.
TEST(MissingLevel, OnlyFilesOfTheLaunchsKindCount) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeBytes(dir.filePath("here.wad"), "");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wad"));
    const LevelSelection levels{dir.path(), {"gone.txt", "here.wad", "folder.wad", "gone.wad"}};
    EXPECT_EQ(missingLevel(levels, "WAD", '/'), dir.path() + "/folder.wad");
    EXPECT_EQ(missingLevel({dir.path(), {"here.wad", "gone.txt"}}, "WAD", '/'), "");
    EXPECT_EQ(missingLevel(levels, "MAP", '/'), "");
}

}  // namespace

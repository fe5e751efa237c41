// Names from old archives, in Latin-1 or CP437 rather than UTF-8: listed, entered, read and
// handed to the game as the very bytes they have on disk.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/frmreadtxt.h"
#include "launch/launch_fixture.h"
#include "platform/path_text.h"
#include "support/raw_names.h"

namespace {

// The text in what becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct OddName {
    const char* what;
    QByteArray folder;  // the level folder, below the work folder
    QByteArray file;
};

// GoogleTest finds this function by the type of its argument; without it a failure would print the
// struct as raw bytes.
void PrintTo(const OddName& n, std::ostream* os) { *os << n.what; }

// Works with two forms of each name: the bytes on disk, made through raw, and the QString that
// pathText makes of them for the form's widgets. Tests make files with the first and compare what
// the widgets hold with the second.
class OddNameBytesTest : public RealLaunchFormTest {
  protected:
    // Empty until SetUp, since it is built from the path of the work folder.
    std::optional<RawNames> raw;

    void SetUp() override {
        RealLaunchFormTest::SetUp();
        raw.emplace(workDir.path());
    }

    // The base class finishes first, so raw still exists while it does.
    void TearDown() override {
        RealLaunchFormTest::TearDown();
        raw.reset();
    }

    // Doom2 in a game folder with a Latin-1 name, its level folder the one given; both stored
    // in the settings as bytes.
    frmd2fe& chooseDoom2(const QByteArray& levelFolder) {
        // 0xE9 is an accented e in Latin-1. In UTF-8 it would have to be followed by two
        // continuation bytes, and the t is none, so this name is not valid UTF-8.
        const QByteArray game = raw->makeDir("jeux \xe9t\xe9");
        exe = pathText(game + "/doom2");
        QByteArray exeBytes;
        EXPECT_TRUE(pathBytes(exe, &exeBytes));
        EXPECT_TRUE(QFile::copy(FAKEGAME_PATH, workDir.filePath("fakegame")));
        // The copy is made under a plain name and then renamed with the system call, which takes
        // the target's bytes as they are. Both names lie in the work folder, so the rename stays
        // within one file system.
        EXPECT_EQ(::rename(QFile::encodeName(workDir.filePath("fakegame")).constData(),
                           exeBytes.constData()),
                  0);
        // Joined as bytes and not through QString, which would have to decode the names first and
        // could change them.
        writeIni("[doom2]\r\nnameofexe=" + exeBytes + "\r\ndirofexe=" + game +
                 "\r\ndriveofexe=/\r\ndiroflevels=" + levelFolder + "/\r\n");
        gameDir = pathText(game);
        levels = pathText(levelFolder);
        frmd2fe& f = load();
        f.optdoom2->click();
        return f;
    }
};

// The parameter is added here and not in the base fixture, so that the tests further down can use
// that one with plain TEST_F.
class OddLevelNameTest : public OddNameBytesTest, public ::testing::WithParamInterface<OddName> {};

TEST_P(OddLevelNameTest, TheLevelListHandsTheGameTheExactBytes) {
    const OddName& n = GetParam();
    const QByteArray folder = raw->path(n.folder);
    // The folder may lie one level down, as in "levels/niveaux ...", so its parent is made first;
    // where it is "levels" itself, the next line makes it.
    if (n.folder != "levels") raw->makeDir("levels");
    raw->makeDir(n.folder);
    const QByteArray level = raw->makeFile(n.folder + '/' + n.file);

    frmd2fe& f = chooseDoom2(folder);
    EXPECT_EQ(f.Dir1->path(), pathText(folder));
    ASSERT_EQ(items(f.File1), QStringList{pathText(n.file)});
    // Shown as desktop programs show such a name; kept whole underneath.
    EXPECT_EQ(f.File1->model()->index(0, 0).data().toString(), QString::fromUtf8(n.file));
    selectLevels({pathText(n.file)});
    f.btnrun->click();

    const FakeGameRun run = onlyRun();
    // Compared as bytes: the level must be the very path that makeFile returned, in one argument
    // even when it holds a blank.
    EXPECT_EQ(asStrings(run.rawArgs),
              asStrings({"-file", level, "-skill", "1", "-warp", "1", "-turbo", "100"}));
    // The work folder's path is resolved first, because a process sees its current folder with
    // symbolic links followed.
    EXPECT_EQ(run.rawCwd,
              QFile::encodeName(QFileInfo(workDir.path()).canonicalFilePath()) + "/jeux \xe9t\xe9");
    EXPECT_EQ(host.messages.size(), 1u) << host.messageTexts().join('\n').toStdString();
}

// 0xFF and 0xFE occur nowhere in UTF-8, and 0x80 may only continue a character. In CP437 0x82 is
// an accented e. That literal is split after the second \x82 because the e that follows is a hex
// digit and would be taken into the escape.
INSTANTIATE_TEST_SUITE_P(Names, OddLevelNameTest,
                         ::testing::Values(OddName{"Latin1File", "levels", "caf\xe9.wad"},
                                           OddName{"TwoBadBytes", "levels", "\xff\xfe.wad"},
                                           OddName{"LoneByte", "levels", "\x80.wad"},
                                           OddName{"Latin1Folder", "levels/niveaux \xe9t\xe9",
                                                   "e1.wad"},
                                           OddName{"Cp437AndABlank", "levels",
                                                   "m\x82l\x82"
                                                   "e e1.wad"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(OddNameBytesTest, AFolderOfSuchANameOpensAndItsTextFileReads) {
    raw->makeDir("levels");
    const QByteArray inner = raw->makeDir("levels/\xe9t\xe9");
    raw->makeFile("levels/\xe9t\xe9/e1.wad");
    raw->makeFile("levels/\xe9t\xe9/lisez-moi \xe9t\xe9.txt", "Niveaux de l'\xe9t\xe9\r\n");
    frmd2fe& f = chooseDoom2(raw->path("levels"));
    // Whatever loading reported is dropped, so the check at the end covers only opening the folder
    // and the text.
    host.messages.clear();

    // The row is searched by the path kept underneath, not by the label shown; -1 means the folder
    // is not listed.
    int row = -1;
    for (int i = 0; i < f.Dir1->count(); ++i)
        if (f.Dir1->folderAt(i) == pathText(inner)) row = i;
    ASSERT_GE(row, 0);
    clicks::doubleClick(f.Dir1, row);
    EXPECT_EQ(f.Dir1->path(), pathText(inner));
    EXPECT_EQ(items(f.File1), QStringList{"e1.wad"});
    ASSERT_EQ(items(f.File2), QStringList{pathText("lisez-moi \xe9t\xe9.txt")});

    clicks::click(f.File2, 0);
    ASSERT_NE(f.viewerIfOpen(), nullptr);
    // The viewer reads old text as code page 437, where 0xE9 is a theta.
    EXPECT_EQ(f.viewerIfOpen()->windowTitle(),
              "Reading " + QString::fromUtf8(inner + "/lisez-moi \xe9t\xe9.txt"));
    // The line end \r\n of the file comes out as a single \n.
    EXPECT_EQ(f.viewerIfOpen()->txtfile->toPlainText(),
              QString::fromUtf8("Niveaux de l'\xce\x98t\xce\x98\n"));
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
}

// The response file lands in the game's Latin-1 folder and holds the level's bytes; its run
// names it byte for byte.
TEST_F(OddNameBytesTest, AResponseFileInSuchAFolderHoldsTheBytesAndRuns) {
    raw->makeDir("levels");
    const QByteArray level = raw->makeFile("levels/caf\xe9.wad");
    frmd2fe& f = chooseDoom2(raw->path("levels"));
    selectLevels({pathText("caf\xe9.wad")});
    host.messages.clear();
    f.btnsaveresponse->click();
    const QByteArray response = raw->path("jeux \xe9t\xe9/default.res");
    ASSERT_EQ(::access(response.constData(), R_OK), 0)
        << host.messageTexts().join('\n').toStdString();
    // The form wrote this file, not raw, so raw has to be told of it.
    raw->made(response);

    // Opened by its bytes through the system call; the buffer is then cut to the number of bytes
    // read.
    const int fd = ::open(response.constData(), O_RDONLY);
    QByteArray written(4096, '\0');
    written.resize(::read(fd, written.data(), written.size()));
    ::close(fd);
    // The level's path stands here without quotes.
    EXPECT_TRUE(written.startsWith("-file " + level + " ")) << written.toStdString();
    EXPECT_TRUE(written.endsWith(" -turbo 100\r\n")) << written.toStdString();

    // The list was filled before the file existed, so it has to be read again before the row can
    // be found.
    f.fileresponse->Refresh();
    clicks::doubleClick(f.fileresponse, rowOf(f.fileresponse, "default.res"));
    // The game's folder has a blank in its name, yet @ and the path arrive as one argument.
    EXPECT_EQ(asStrings(onlyRun().rawArgs), asStrings({"@" + response}));
}

TEST_F(OddNameBytesTest, TheSetupTabStoresSuchAFolderByteForByte) {
    const QByteArray game = raw->makeDir("jeu \xe9t\xe9");
    raw->makeFile("jeu \xe9t\xe9/DOOM2.EXE");
    load();
    // The answer is queued before the clicks, so that it is there when the form asks.
    host.answers.push_back(Answer::Yes);
    form->optdoom2->click();
    ASSERT_TRUE(form->Dir2->setPath(pathText(game)));
    form->File3->setCurrentRow(form->File3->indexOf("DOOM2.EXE"));
    form->btnsave->click();
    // The same folder now serves as the level folder. Saving wrote the three program keys, and
    // this step adds diroflevels, the only one stored with a slash at its end.
    ASSERT_TRUE(form->Dir1->setPath(pathText(game)));
    form->mnuleveldir->trigger();

    EXPECT_EQ(readFile(iniPath()), "[doom2]\r\nnameofexe=" + game + "/DOOM2.EXE\r\ndirofexe=" +
                                       game + "\r\ndriveofexe=/\r\ndiroflevels=" + game + "/\r\n");
}

// Text typed or pasted can hold what no name can (a lone surrogate): the start is refused
// with a message naming it, and no game runs.
TEST_F(OddNameBytesTest, ANameNoFileCanHaveStopsTheStartWithAMessage) {
    raw->makeDir("levels");
    raw->makeFile("levels/e1.wad");
    frmd2fe& f = chooseDoom2(raw->path("levels"));
    selectLevels({"e1.wad"});
    host.messages.clear();
    // 0xD800 is the first half of a surrogate pair. Without its second half it has no UTF-8 form,
    // so no bytes for a file name can be made from it.
    f.txtextrawads->setText(QStringLiteral("extra") + QChar(0xD800) + ".wad");
    f.btnrun->click();

    ASSERT_FALSE(host.messages.empty());
    EXPECT_TRUE(host.messages.back().text.contains(unrepresentableReason()));
    EXPECT_TRUE(host.messages.back().text.contains("extra"));
    // An empty log shows that the fake game was not started.
    EXPECT_TRUE(readFakeGameLog(log).empty());
}

}  // namespace

// Paths that a shell would take apart: quotes, a semicolon, $( ) and letters beyond ASCII.
// No shell is involved, so each path reaches the game as one argument and nothing in it runs.
#include <QLineEdit>
#include <QPushButton>

#include "launch/launch_fixture.h"
#include "platform/command_line.h"

namespace {

const QString kOddFolder = QString::fromUtf8("it's \"$(rm -rf x)\"; \xc3\xa9");
const QString kOddLevel = QString::fromUtf8("\xc3\xb1;x.wad");

class OddLevelPathTest : public RealLaunchFormTest {
  protected:
    // Doom2 in a game folder of that name, its levels in another; a file x beside each, which
    // the text would remove if a shell ever ran it.
    frmd2fe& chooseOddGame() {
        gameDir = makeDir("games/" + kOddFolder);
        levels = makeDir("levels/" + kOddFolder);
        exe = gameDir + "/doom2";
        EXPECT_TRUE(QFile::copy(FAKEGAME_PATH, exe));
        makeFile("games/" + kOddFolder + "/x");
        makeFile("levels/" + kOddFolder + "/x");
        makeFile("levels/" + kOddFolder + "/" + kOddLevel);
        writeIni(QStringLiteral("[doom2]\r\nnameofexe=%1\r\ndirofexe=%2\r\ndriveofexe=/\r\n"
                                "diroflevels=%3/\r\n")
                     .arg(exe, gameDir, levels)
                     .toUtf8());
        frmd2fe& f = load();
        f.optdoom2->click();
        EXPECT_EQ(f.Dir1->path(), levels);
        selectLevels({kOddLevel});
        return f;
    }

    void expectNothingRemoved() {
        EXPECT_TRUE(QFileInfo::exists(gameDir + "/x"));
        EXPECT_TRUE(QFileInfo::exists(levels + "/x"));
    }

    static QString real(const QString& path) { return QFileInfo(path).canonicalFilePath(); }
};

TEST_F(OddLevelPathTest, TheDoomEngineRunHandsItOverAsOneArgument) {
    frmd2fe& f = chooseOddGame();
    f.btnrun->click();
    const FakeGameRun run = onlyRun();
    EXPECT_EQ(real(run.program), real(exe));
    EXPECT_EQ(real(run.cwd), real(gameDir));
    EXPECT_EQ(run.args, QStringList({"-file", levels + "/" + kOddLevel, "-skill", "1", "-warp", "1",
                                     "-turbo", "100"}));
    EXPECT_EQ(host.messages.size(), 1u) << host.messageTexts().join('\n').toStdString();
    expectNothingRemoved();
}

TEST_F(OddLevelPathTest, TheResponseFileHoldsItAsOneArgumentAndItsRunNamesTheFileAsOne) {
    frmd2fe& f = chooseOddGame();
    f.btnsaveresponse->click();
    const QByteArray written = readFile(gameDir + "/default.res");
    ASSERT_TRUE(written.endsWith("\r\n"));
    EXPECT_EQ(splitCommandLine(QString::fromUtf8(written.chopped(2))),
              QStringList({"-file", levels + "/" + kOddLevel, "-skill", "1", "-warp", "1", "-turbo",
                           "100"}));

    f.fileresponse->Refresh();
    clicks::doubleClick(f.fileresponse, rowOf(f.fileresponse, "default.res"));
    const FakeGameRun run = onlyRun();
    EXPECT_EQ(real(run.cwd), real(gameDir));
    EXPECT_EQ(run.args, QStringList{"@" + gameDir + "/default.res"});
    EXPECT_EQ(host.messages.size(), 1u) << host.messageTexts().join('\n').toStdString();
    expectNothingRemoved();
}

}  // namespace

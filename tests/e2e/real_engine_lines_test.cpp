// The lines the launcher gives today's engines when the user leaves boxes empty: no level
// chosen, an empty Level box for Doom's episodes, an empty Warp box. Each is started with the
// real engine, which is what stopped at the old lines.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <optional>

#include "e2e/second_launcher.h"
#include "support/form_fixture.h"
#include "support/process_guards.h"
#include "support/real_engine.h"

namespace {

const QString kData = "/usr/share/games/doom";
// Makes the engines write their output as they go, so a test reads it while they run.
const QString kUnbuffered = "/usr/libexec/coreutils/libstdbuf.so";

class RealEngineLinesTest : public FormTest {
  protected:
    RealEngine engine;
    QString gameDir, output;
    const QString oldFolder = QDir::currentPath();
    std::optional<EnvironmentGuard> home;

    void SetUp() override {
        FormTest::SetUp();
        if (!engine.missing().isEmpty()) GTEST_SKIP() << engine.missing().toStdString();
        if (!QFile::exists(kData + "/freedoom1.wad")) GTEST_SKIP() << "freedoom1.wad is missing";
        // The engines keep their configuration under HOME.
        home.emplace("HOME", QFile::encodeName(workDir.path()));
        gameDir = makeDir("game");
        output = workDir.filePath("engine output.txt");
        host.forReal = true;
    }

    void TearDown() override {
        RealEngine::stopEngines(workDir.path());
        QDir::setCurrent(oldFolder);
        home.reset();
        FormTest::TearDown();
    }

    // The settings of a game whose program is a link in the game folder to the installed
    // engine, so that its command line names the test's folder.
    QByteArray gameSettings(const QString& section, const QString& engineName,
                            const QString& iwad) const {
        const QString link = gameDir + "/" + engineName;
        if (!QFile::exists(link))
            QFile::link(QStandardPaths::findExecutable(engineName, {"/usr/games", "/usr/bin"}),
                        link);
        return ("[" + section + "]\r\nnameofexe=" + link + "\r\ndirofexe=" + gameDir +
                "\r\ndriveofexe=/\r\niwad=" + kData + "/" + iwad + "\r\n")
            .toUtf8();
    }

    QByteArray engineOutput() const { return readFile(output); }
};

TEST_F(RealEngineLinesTest, DsdaDoomWithNoLevelChosenGetsNoFileSwitchAndRuns) {
    if (QStandardPaths::findExecutable("dsda-doom", {"/usr/games", "/usr/bin"}).isEmpty())
        GTEST_SKIP() << "dsda-doom is not installed";
    writeIni(gameSettings("doom2", "dsda-doom", "freedoom2.wad"));
    load();
    form->optdoom2->click();
    {
        OutputToFile capture(output);
        form->btnrun->click();
    }
    ASSERT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(host.starts[0].commandLine, gameDir + "/dsda-doom -iwad " + kData +
                                              "/freedoom2.wad  -skill 1 -warp 1  -turbo 100");
    // An empty "-file" ends dsda-doom before it reads its data.
    EXPECT_TRUE(RealEngine::waitForOutput(output, " adding " + kData + "/freedoom2.wad", 30000))
        << engineOutput().toStdString();
}

// Two launchers on loopback, each pressing "Run Doom Multiplayer" with Internet: the host and
// the player joining it get into one game only when both engines read the same level.
struct NetCase {
    const char* name;
    const char* section;
    const char* iwad;
    const char* warp;
    const char* beforeTurbo;  // how both engines' lines end before " -turbo 100"
};

// A UDP port nothing on this computer uses now.
QString freeUdpPort() {
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0)) return "29342";
    return QString::number(probe.localPort());
}

class RealEngineNetLinesTest : public RealEngineLinesTest,
                               public ::testing::WithParamInterface<NetCase> {};

TEST_P(RealEngineNetLinesTest, TwoLaunchersMeetInOneInternetGame) {
    const NetCase& c = GetParam();
    if (!QFile::exists(kUnbuffered)) GTEST_SKIP() << kUnbuffered.toStdString() << " is missing";
    EnvironmentGuard preload("LD_PRELOAD", QFile::encodeName(kUnbuffered));
    EnvironmentGuard unbuffered("_STDBUF_O", "0");
    const QString port = freeUdpPort();
    const QByteArray ini = gameSettings(c.section, "chocolate-doom", c.iwad);
    writeIni(ini);
    load();
    SecondLauncher second(ini, workDir.path());

    auto play = [&](frmd2fe& f, const QString& address) {
        (f.gameFrame.*
         (QString(c.section) == "doom" ? &GameFrameView::optdoom : &GameFrameView::optdoom2))
            ->click();
        f.txtwarp->setText(c.warp);
        f.txtlevel->clear();
        f.cboconnect->setEditText("Internet");
        f.cbonodes->setEditText("2");
        f.cboplaytype->setEditText("Deathmatch");
        f.txtaddress->setText(address);
        f.txtport->setText(port);
        f.btnplay->click();
    };
    {
        OutputToFile capture(output);
        play(*form, "");
        ASSERT_TRUE(
            RealEngine::waitForOutput(output, "D_InitNetGame: Connected to local server", 30000))
            << engineOutput().toStdString();
        play(*second.form, "127.0.0.1");
    }
    ASSERT_EQ(host.starts.size(), 1u);
    ASSERT_EQ(second.host.starts.size(), 1u);
    for (const QString& line : {host.starts[0].commandLine, second.host.starts[0].commandLine})
        EXPECT_TRUE(line.endsWith(QString(c.beforeTurbo) + " -turbo 100")) << line.toStdString();
    EXPECT_TRUE(RealEngine::waitForOutput(output, "player 1 of 2 (2 nodes)", 60000))
        << engineOutput().toStdString();
    EXPECT_TRUE(RealEngine::waitForOutput(output, "player 2 of 2 (2 nodes)", 30000))
        << engineOutput().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EmptyBoxes, RealEngineNetLinesTest,
                         ::testing::Values(NetCase{"doom_empty_level", "doom", "freedoom1.wad", "1",
                                                   " -skill 1 -warp 1 1"},
                                           NetCase{"doom2_empty_warp", "doom2", "freedoom2.wad", "",
                                                   " -skill 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The map choice with the distribution's real engines: choosing a map warps the real
// chocolate-doom there, and a UDMF map for it is met by the question naming an engine on
// this computer that can run it.
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTextDocument>
#include <optional>

#include "app/level_tab/map_chooser.h"
#include "maps/map_fixture.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "support/form_fixture.h"
#include "support/process_guards.h"
#include "support/real_engine.h"

namespace {

// Each test drives the launcher's form against the installed chocolate-doom, reached through a
// link in the test's own game folder. That puts the work folder's path in the engine's command
// line, and TearDown stops engines by that same path.
class RealEngineMapsTest : public FormTest {
  protected:
    RealEngine engine;
    QString gameDir, levelDir, output;
    const QString oldFolder = QDir::currentPath();
    std::optional<EnvironmentGuard> home;

    // The base SetUp comes first because the paths below are built from workDir. A skip returns
    // early, but GoogleTest still calls TearDown, so home is optional and may be empty there.
    void SetUp() override {
        FormTest::SetUp();
        if (!engine.missing().isEmpty()) GTEST_SKIP() << engine.missing().toStdString();
        SKIP_WITHOUT_FREEDOOM();
        home.emplace("HOME", QFile::encodeName(workDir.path()));
        gameDir = makeDir("game");
        levelDir = makeDir("levels");
        output = workDir.filePath("engine output.txt");
        ASSERT_TRUE(QFile::link(engine.enginePath(), gameDir + "/chocolate-doom"));
        host.forReal = true;
    }

    // Undoes SetUp in reverse: engines are stopped while the work folder is still known, and the
    // base fixture goes last.
    void TearDown() override {
        RealEngine::stopEngines(workDir.path());
        QDir::setCurrent(oldFolder);
        home.reset();
        FormTest::TearDown();
    }

    // The level and the settings must be on disk before load(). Returns once the map list has
    // entries, or after 20 seconds without failing, so callers check what they need from the list.
    frmd2fe& chooseDoom2WithLevel(const QString& name, const QByteArray& wad) {
        writeFile(levelDir + "/" + name, wad);
        writeIni(QStringLiteral("[doom2]\r\nnameofexe=%1/chocolate-doom\r\ndirofexe=%1\r\n"
                                "driveofexe=%2\r\ndiroflevels=%3/\r\niwad=%4\r\n")
                     .arg(gameDir, gameDir.left(3), levelDir, kFreedoom2)
                     .toUtf8());
        frmd2fe& f = load();
        f.optdoom2->click();
        // The settings give this folder with a trailing slash, and the list must report it without
        // one.
        EXPECT_EQ(f.Dir1->path(), levelDir);
        f.File1->select(f.File1->indexOf(name), true);
        QDeadlineTimer deadline(20000);
        // Events are handled before the first check. An empty list also counts as unfinished,
        // since the chooser may not be busy yet.
        do QApplication::processEvents(QEventLoop::AllEvents, 20);
        while ((f.mapChoice->busy() || f.mapChoice->cbomap->count() == 0) &&
               !deadline.hasExpired());
        return f;
    }
};

TEST_F(RealEngineMapsTest, ChoosingAMapStartsTheEngineWithTheClassicWarp) {
    const QByteArray freedoom2 = fileBytes(kFreedoom2);
    frmd2fe& f = chooseDoom2WithLevel("warp level.wad", wadOf(mapLumps(freedoom2, "MAP07")));
    QComboBox* maps = f.mapChoice->cbomap;
    const int row = maps->findText("MAP07: Outer Storage Warehouse");
    ASSERT_GE(row, 0);
    maps->setCurrentIndex(row);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test emits it.
    emit maps->activated(row);
    ASSERT_EQ(f.txtwarp->text(), "7");
    {
        OutputToFile capture(output);
        f.btnrun->click();
    }
    ASSERT_FALSE(host.starts.empty());
    // The match is exact: MAP07 becomes 7 without its zero, and two spaces precede -turbo.
    EXPECT_TRUE(host.starts.back().commandLine.endsWith(" -skill 1 -warp 7  -turbo 100"))
        << host.starts.back().commandLine.toStdString();
    EXPECT_TRUE(RealEngine::waitForOutput(output, "warp level.wad", 30000))
        << readFile(output).toStdString();
}

TEST_F(RealEngineMapsTest, AUdmfMapForChocolateDoomNamesAFoundEngineThatCanRunIt) {
    if (QStandardPaths::findExecutable("dsda-doom", {"/usr/games", "/usr/bin"}).isEmpty())
        GTEST_SKIP() << "dsda-doom is missing (Debian package dsda-doom)";
    const QByteArray udmf = wadOf({{"MAP01", {}},
                                   {"TEXTMAP", "namespace = \"dsda\";\nvertex { x = 0; y = 0; }\n"},
                                   {"ENDMAP", {}}});
    frmd2fe& f = chooseDoom2WithLevel("udmf.wad", udmf);
    // Queued before the click, because the question is asked and answered during it.
    host.answers.push_back(Answer::No);
    f.btnrun->click();
    EXPECT_TRUE(host.starts.empty()) << "No starts nothing";
    ASSERT_FALSE(host.messages.empty());
    const QString text = host.messages.back().text;
    // Only the start is compared, so other engines found on the computer may follow dsda-doom.
    EXPECT_TRUE(text.startsWith(
        "The chosen maps need the UDMF map format, which chocolate-doom does not load.\n"
        "Found engines that can run them: dsda-doom"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\n\nStart the game anyway?"));
    // The tip is the same warning, as rich text so that it wraps on screen.
    QTextDocument tip;
    tip.setHtml(f.txtcmdline->toolTip());
    EXPECT_EQ(tip.toPlainText() + "\n\nStart the game anyway?", text);
}

}  // namespace

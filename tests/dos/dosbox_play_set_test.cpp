// A play set of a DOS game, started from the menu of a new window through the real DOSBox:
// the DOS program gets the tail the window's own run gave it.
#include <QLineEdit>

#include "app/play_sets/play_sets_fixture.h"
#include "dos/dosbox_fixture.h"
#include "settings/settings_file.h"

namespace {

// The same level selection runs twice, first through the window's Run button and then as a saved
// set from the menu after a restart. Each run leaves TAILDUMP.TXT in the game folder, and dump()
// turns it into lines so the two runs can be compared.
class DosboxPlaySetTest : public PlaySetsTest {
  protected:
    DosboxEnvironment dosbox;
    QString log;
    std::optional<RealRunsGuard> guard;

    void SetUp() override {
        if (const QString why = DosboxEnvironment::missing(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        PlaySetsTest::SetUp();
        log = workDir.filePath("runs.log");
        guard.emplace(log);
        host.forReal = true;
        dosbox.setUp();
    }

    void TearDown() override {
        // Also runs after a skipped SetUp, when the guard is still empty and reset() does nothing.
        guard.reset();
        PlaySetsTest::TearDown();
    }

    QStringList dump() const {
        // The text after the final line end is empty and is dropped, so it does not add to the
        // line count.
        return QString::fromLocal8Bit(readFile(gameDir + "/TAILDUMP.TXT"))
            .split("\r\n", Qt::SkipEmptyParts);
    }
};

}  // namespace

TEST_F(DosboxPlaySetTest, ADosGamesSetRunsInDosboxWithTheTailOfTheWindowsRun) {
    frmd2fe& f = chooseGame("doom2", {"Final Map Pack.wad", "other.wad"}, "My Long Level Folder");
    ASSERT_TRUE(QFile::copy(DosboxEnvironment::program("TAILDUMP.EXE"), exe));
    ASSERT_TRUE(WriteSetting(iniPath(), "DOSBox", "usemysettings", "1"));
    writeFile(levels + "/Final Map Pack.wad", "PWAD of the pack");
    writeFile(levels + "/other.wad", "PWAD of the other");
    selectLevels({"Final Map Pack.wad", "other.wad"});
    f.txtskill->setText("4");
    const QString shown = f.txtcmdline->text();
    ASSERT_TRUE(shown.contains("[in DOSBox: C:\\")) << shown.toStdString();
    saveSet("Final in DOS");

    f.btnrun->click();
    DosboxEnvironment::waitForEnds(host);
    const QStringList windowRun = dump();
    // One line for the tail and one for each of the two levels.
    ASSERT_EQ(windowRun.size(), 3) << windowRun.join('\n').toStdString();
    // Otherwise the first run's dump could pass for the second's.
    QFile::remove(gameDir + "/TAILDUMP.TXT");

    restart();
    QStringList shownWhileAsked;
    // Reads form when the message shows, since f was bound before the restart.
    host.whileMessageShows = [&](const QString&) { shownWhileAsked << form->txtcmdline->text(); };
    ASSERT_TRUE(startFromMenu("Final in DOS"));
    DosboxEnvironment::waitForEnds(host);
    EXPECT_EQ(dump(), windowRun);
    // Equality with a one-entry list also requires that exactly one message appeared.
    EXPECT_EQ(shownWhileAsked, QStringList{shown}) << "the view showed the set's DOSBox line";
}

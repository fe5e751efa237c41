// A DOS game started from a play set, as the Run button starts it: in the real DOSBox, which
// mounts the game's folder, the game loads and saves the set's saves, and once DOSBox has ended
// the player's own save files are in the game's folder again, byte for byte and time for time.
#include <QDir>

#include "dos/dosbox_fixture.h"
#include "launch/doom_launch.h"
#include "launch/run_core_fixture.h"
#include "saves/save_fixture.h"
#include "saves/save_folder.h"

namespace {

class SetSavesDosboxRunTest : public RunCoreTest {
  protected:
    DosboxEnvironment dosbox;
    const QString oldFolder = QDir::currentPath();

    void SetUp() override {
        if (const QString why = DosboxEnvironment::missing(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        if (!QFile::exists(DosboxEnvironment::program("SAVEGAME.EXE")))
            GTEST_SKIP() << "the save test program was not built";
        RunCoreTest::SetUp();
        dosbox.setUp();
        host.forReal = true;
        chooseGame("doom2", "DOOM2.EXE");
        ASSERT_TRUE(QFile::copy(DosboxEnvironment::program("SAVEGAME.EXE"), state.gameexe));
        writeBytes(state.inifile, "[Options]\r\nshowwadlist=0\r\n");
    }

    void TearDown() override { QDir::setCurrent(oldFolder); }

    QString setFolder(const QString& set) const {
        return setSaveFolder(work.filePath("saves"), set);
    }

    QStringList journals() const {
        return QDir(saveMovesFolder(work.filePath("saves"))).entryList({"*.journal"}, QDir::Files);
    }

    // The run of the set, until DOSBox has ended and the launcher has heard of it.
    void runSet(const QString& set) {
        state.playSet = set;
        host.watchedPids.clear();
        RunDoomEngine(selecting({}), state, host, window);
        ASSERT_EQ(host.watchedPids.size(), 1u) << host.messageTexts().join('\n').toStdString();
        DosboxEnvironment::waitForEnds(host);
        // The saves go back when the launcher hears of the end, which may come a moment later.
        QElapsedTimer t;
        t.start();
        while (!journals().isEmpty() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(SetSavesDosboxRunTest, EachSetLoadsAndSavesItsOwnAndThePlayersComeBack) {
    const auto make = [](const QString& path, const QByteArray& bytes, int daysAgo) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-daysAgo),
                                     QFileDevice::FileModificationTime));
    };
    make(gameDir + "/DOOMSAV0.DSG", "the player's slot 0", 30);
    make(gameDir + "/DOOMSAV1.DSG", "the player's slot 1", 20);
    make(setFolder("Set A") + "/DOOMSAV0.DSG", "set A's slot 0", 10);
    const auto player = folderState(gameDir);

    runSet("Set A");
    EXPECT_EQ(folderState(gameDir), player);
    EXPECT_EQ(readBytes(setFolder("Set A") + "/DOOMSAV1.DSG"), "LOADED set A's slot 0");
    EXPECT_EQ(readBytes(setFolder("Set A") + "/DOOMSAV0.DSG"), "set A's slot 0");

    runSet("Set B");
    EXPECT_EQ(folderState(gameDir), player);
    EXPECT_EQ(QDir(setFolder("Set B")).entryList(QDir::Files), QStringList{"DOOMSAV1.DSG"});
    EXPECT_EQ(readBytes(setFolder("Set B") + "/DOOMSAV1.DSG"), "NOTHING TO LOAD");
    EXPECT_EQ(journals(), QStringList());
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
}

}  // namespace

// A DOS game in the real DOSBox saves in its own folder: a play set's saves are moved in for
// the run and back after it, and the player's own come back as they were, also when the
// launcher was gone by the time the game ended and the next start finishes the move.
#include <gtest/gtest.h>

#include <QProcess>

#include "dos/dosbox_fixture.h"
#include "saves/save_fixture.h"
#include "saves/save_places.h"

namespace {

class SaveMoveDosboxTest : public SaveMoveFixture {
  protected:
    DosboxEnvironment dosbox;

    void SetUp() override {
        if (const QString why = DosboxEnvironment::missing(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        if (!QFile::exists(DosboxEnvironment::program("SAVEGAME.EXE")))
            GTEST_SKIP() << "the save test program was not built";
        SaveMoveFixture::SetUp();
        dosbox.setUp();
        ASSERT_TRUE(QFile::copy(DosboxEnvironment::program("SAVEGAME.EXE"), place + "/DOOM2.EXE"));
    }

    SaveSwap doom2Swap(const QString& set) const {
        SaveSwap swap = swapFor(set);
        swap.place = savePlaceFolder(place, gameSavePlace("doom2"));
        swap.patterns = gameSavePlace("doom2").patterns;
        return swap;
    }

    // The game run in DOSBox in its folder, as C:.
    void play() {
        QProcess run;
        run.start(QStandardPaths::findExecutable("dosbox"),
                  {"-c", "mount c \"" + place + "\"", "-c", "c:", "-c", "DOOM2.EXE", "-c", "exit"});
        ASSERT_TRUE(run.waitForFinished(30000)) << "DOSBox did not end";
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    }
};

TEST_F(SaveMoveDosboxTest, TheGameSavesIntoTheSetAndThePlayersSavesComeBack) {
    make(place + "/DOOMSAV0.DSG", "the player's slot 0");
    make(place + "/DOOMSAV1.DSG", "the player's slot 1");
    make(sets + "/Set A/DOOMSAV0.DSG", "set A's slot 0");
    const auto player = folderState(place);
    const auto setA = folderState(sets + "/Set A");
    // Ended as it should, and the launcher gone while the game ran (the next start moves
    // the saves back).
    for (const bool launcherGone : {false, true}) {
        SCOPED_TRACE(launcherGone ? "launcher gone" : "moved back after the run");
        QDir(sets + "/Set A").remove("DOOMSAV1.DSG");
        QDir(sets + "/Set B").removeRecursively();
        for (const QString set : {"Set A", "Set B"}) {
            QString reason;
            auto moved = moveSavesIn(doom2Swap(set), {}, &reason);
            ASSERT_TRUE(moved) << reason.toStdString();
            play();
            if (launcherGone) {
                moved.reset();
                EXPECT_EQ(finishInterruptedSaveMoves(moves), QStringList());
            } else {
                ASSERT_TRUE(moveSavesOut(std::move(moved), {}, &reason)) << reason.toStdString();
            }
            EXPECT_EQ(folderState(place), player) << set.toStdString();
        }
        // The game loaded each set's slot 0 and saved into its slot 1; neither set saw the
        // player's saves or the other set's.
        auto a = folderState(sets + "/Set A");
        EXPECT_EQ(a.keys(), QStringList({"DOOMSAV0.DSG", "DOOMSAV1.DSG"}));
        EXPECT_EQ(a["DOOMSAV0.DSG"], setA["DOOMSAV0.DSG"]);
        EXPECT_EQ(a["DOOMSAV1.DSG"].bytes, "LOADED set A's slot 0");
        auto b = folderState(sets + "/Set B");
        EXPECT_EQ(b.keys(), QStringList({"DOOMSAV1.DSG"}));
        EXPECT_EQ(b["DOOMSAV1.DSG"].bytes, "NOTHING TO LOAD");
        expectNothingLeft();
    }
}

}  // namespace

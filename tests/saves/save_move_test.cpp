#include "saves/save_move.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "saves/save_fixture.h"
#include "saves/save_journal.h"

namespace {

class SaveMoveTest : public SaveMoveFixture {
  protected:
    std::unique_ptr<MovedSaves> in(const QString& set) {
        QString reason;
        auto moved = moveSavesIn(swapFor(set), {}, &reason);
        EXPECT_TRUE(moved) << reason.toStdString();
        return moved;
    }
    void out(std::unique_ptr<MovedSaves> moved) {
        QString reason;
        EXPECT_TRUE(moveSavesOut(std::move(moved), {}, &reason)) << reason.toStdString();
    }
};

TEST_F(SaveMoveTest, ARunGetsTheSetsSavesAndGivesThePlayersBackAsTheyWere) {
    makePlayerFiles();
    make(sets + "/Eviternity/DOOMSAV0.DSG", "the set's slot 0");  // the player's has this name
    make(sets + "/Eviternity/DOOMSAV1.DSG", "the set's slot 1");
    make(sets + "/Eviternity/notes.txt", "not a save");
    const auto player = folderState(place);
    const auto setBefore = folderState(sets + "/Eviternity");

    auto moved = in("Eviternity");
    ASSERT_TRUE(moved);
    // In the game's folder now: the set's saves, the player's other files, none of the
    // player's saves.
    auto during = folderState(place);
    EXPECT_EQ(during.keys(),
              QStringList({"DOOM2.WAD", "DOOMSAV0.DSG", "DOOMSAV1.DSG", "default.cfg"}));
    EXPECT_EQ(during["DOOMSAV0.DSG"], setBefore["DOOMSAV0.DSG"]);
    EXPECT_EQ(during["DOOMSAV1.DSG"], setBefore["DOOMSAV1.DSG"]);
    EXPECT_EQ(during["DOOM2.WAD"], player["DOOM2.WAD"]);
    EXPECT_EQ(folderState(sets + "/Eviternity").keys(), QStringList({"notes.txt"}));

    // The game saves again in slot 1 and a new slot 5, and writes its configuration.
    writeBytes(place + "/DOOMSAV1.DSG", "the set's slot 1, saved again");
    writeBytes(place + "/DOOMSAV5.DSG", "the set's new slot 5");
    writeBytes(place + "/default.cfg", "changed by the game");
    out(std::move(moved));

    const auto after = folderState(place);
    EXPECT_EQ(after["DOOMSAV0.DSG"], player["DOOMSAV0.DSG"]);
    EXPECT_EQ(after["doomsav3.dsg"], player["doomsav3.dsg"]);
    EXPECT_EQ(after.keys(),
              QStringList({"DOOM2.WAD", "DOOMSAV0.DSG", "default.cfg", "doomsav3.dsg"}));
    EXPECT_EQ(readBytes(place + "/default.cfg"), "changed by the game");
    const auto set = folderState(sets + "/Eviternity");
    EXPECT_EQ(set.keys(),
              QStringList({"DOOMSAV0.DSG", "DOOMSAV1.DSG", "DOOMSAV5.DSG", "notes.txt"}));
    EXPECT_EQ(set["DOOMSAV0.DSG"], setBefore["DOOMSAV0.DSG"]);
    EXPECT_EQ(set["DOOMSAV1.DSG"].bytes, "the set's slot 1, saved again");
    EXPECT_EQ(set["DOOMSAV5.DSG"].bytes, "the set's new slot 5");
    expectNothingLeft();
}

TEST_F(SaveMoveTest, TwoSetsDoNotSeeEachOthersSaves) {
    makePlayerFiles();
    const auto player = folderState(place);
    for (const QString set : {"Alien Vendetta", "Scythe"}) {
        auto moved = in(set);
        ASSERT_TRUE(moved);
        // Each set's first run starts with no saves at all, the other set's neither.
        EXPECT_EQ(QDir(place).entryList({"doomsav*.dsg"}, QDir::Files), QStringList())
            << set.toStdString();
        writeBytes(place + "/DOOMSAV0.DSG", "slot 0 of " + set.toUtf8());
        out(std::move(moved));
    }
    for (const QString set : {"Alien Vendetta", "Scythe"}) {
        auto moved = in(set);
        ASSERT_TRUE(moved);
        EXPECT_EQ(QDir(place).entryList({"doomsav*.dsg"}, QDir::Files),
                  QStringList({"DOOMSAV0.DSG"}));
        EXPECT_EQ(readBytes(place + "/DOOMSAV0.DSG"), "slot 0 of " + set.toUtf8());
        out(std::move(moved));
    }
    EXPECT_EQ(folderState(place), player);
    expectNothingLeft();
}

// A save of the run whose name a file in the set's folder already has (put there while the
// game ran): both are kept.
TEST_F(SaveMoveTest, AFileOfTheSameNameInTheSetsFolderIsKeptBesideIt) {
    auto moved = in("Set");
    ASSERT_TRUE(moved);
    writeBytes(place + "/DOOMSAV2.DSG", "saved by the run");
    make(sets + "/Set/DOOMSAV2.DSG", "put there meanwhile");
    make(sets + "/Set/DOOMSAV2.DSG.kept-1", "an older kept one");
    out(std::move(moved));
    EXPECT_EQ(readBytes(sets + "/Set/DOOMSAV2.DSG"), "saved by the run");
    EXPECT_EQ(readBytes(sets + "/Set/DOOMSAV2.DSG.kept-1"), "an older kept one");
    EXPECT_EQ(readBytes(sets + "/Set/DOOMSAV2.DSG.kept-2"), "put there meanwhile");
}

TEST_F(SaveMoveTest, APlaceInUseIsNotMovedAgainNorMovedBackByAnotherStart) {
    makePlayerFiles();
    make(sets + "/A/DOOMSAV1.DSG", "A's slot 1");
    auto moved = in("A");
    ASSERT_TRUE(moved);
    const auto during = folderState(place);
    QString reason;
    EXPECT_FALSE(moveSavesIn(swapFor("B"), {}, &reason));
    EXPECT_TRUE(reason.contains("in use")) << reason.toStdString();
    EXPECT_TRUE(reason.contains(place)) << reason.toStdString();
    // A start meanwhile leaves the running game's saves alone.
    EXPECT_EQ(finishInterruptedSaveMoves(moves), QStringList());
    EXPECT_EQ(folderState(place), during);
    out(std::move(moved));
    EXPECT_EQ(readBytes(sets + "/A/DOOMSAV1.DSG"), "A's slot 1");
}

// Hexen keeps its saves in a folder of their own, which the set's first run may make.
TEST_F(SaveMoveTest, ASaveFolderBelowTheGamesIsMadeAndEmptiedAgain) {
    SaveSwap swap = swapFor("Hexen set");
    swap.place = place + "/HEXNDATA";
    swap.patterns = {"*.hxs"};
    make(sets + "/Hexen set/HEX0.HXS", "the set's slot 0");
    QString reason;
    auto moved = moveSavesIn(swap, {}, &reason);
    ASSERT_TRUE(moved) << reason.toStdString();
    EXPECT_EQ(readBytes(place + "/HEXNDATA/HEX0.HXS"), "the set's slot 0");
    writeBytes(place + "/HEXNDATA/HEX601.HXS", "a map of slot 6");
    ASSERT_TRUE(moveSavesOut(std::move(moved), {}, &reason)) << reason.toStdString();
    EXPECT_EQ(QDir(place + "/HEXNDATA").entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(sets + "/Hexen set").entryList(QDir::Files),
              QStringList({"HEX0.HXS", "HEX601.HXS"}));
}

TEST_F(SaveMoveTest, TheSetsFolderCanNotBeTheGamesOwn) {
    SaveSwap swap = swapFor("X");
    swap.setFolder = place + "/";
    QString reason;
    EXPECT_FALSE(moveSavesIn(swap, {}, &reason));
    EXPECT_TRUE(reason.contains("is the game's own save folder")) << reason.toStdString();
}

// A move that fails half way (the player's saves can not go aside: the folder for them is
// taken by a file) leaves everything where it was.
TEST_F(SaveMoveTest, AFailedMoveInPutsBackWhatItMoved) {
    makePlayerFiles();
    make(sets + "/Set/DOOMSAV1.DSG", "the set's");
    const auto player = folderState(place);
    // The first step's target folder is made on the way; a file in the moves folder where
    // the player's saves would wait makes every step fail.
    QString reason;
    {
        auto moved = moveSavesIn(swapFor("Set"), {}, &reason);
        ASSERT_TRUE(moved) << reason.toStdString();
        ASSERT_TRUE(moveSavesOut(std::move(moved), {}, &reason)) << reason.toStdString();
    }
    QStringList names = QDir(moves).entryList({"*.lock"}, QDir::Files);
    ASSERT_EQ(names.size(), 1);
    QString held = moves + "/" + names[0];
    held.chop(5);
    writeBytes(held, "in the way");
    EXPECT_FALSE(moveSavesIn(swapFor("Set"), {}, &reason));
    EXPECT_TRUE(reason.contains("DOOMSAV0.DSG")) << reason.toStdString();
    EXPECT_EQ(folderState(place), player);
    EXPECT_EQ(readBytes(sets + "/Set/DOOMSAV1.DSG"), "the set's");
}

}  // namespace

namespace {

// A journal that is no whole journal (a disk that lost its end) is reported by its name and
// moves nothing, at a start and at a run for its place.
TEST_F(SaveMoveTest, ADamagedJournalIsNamedAndNothingMoves) {
    makePlayerFiles();
    auto moved = in("Set");
    ASSERT_TRUE(moved);
    const QStringList journals = QDir(moves).entryList({"*.journal"}, QDir::Files);
    ASSERT_EQ(journals.size(), 1);
    const QString journal = moves + "/" + journals[0];
    QByteArray bytes = readBytes(journal);
    moved.reset();  // the launcher gone with the game
    writeBytes(journal, bytes.left(bytes.size() - 4));
    writeBytes(place + "/DOOMSAV4.DSG", "saved by the set's run");
    const auto during = folderState(place);
    const QStringList messages = finishInterruptedSaveMoves(moves);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(journal)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("not a whole save move journal")) << messages[0].toStdString();
    QString reason;
    EXPECT_FALSE(moveSavesIn(swapFor("Other"), {}, &reason));
    EXPECT_TRUE(reason.contains(journal)) << reason.toStdString();
    EXPECT_EQ(folderState(place), during);
    // Mended, the next start finishes the move.
    writeBytes(journal, bytes);
    EXPECT_EQ(finishInterruptedSaveMoves(moves), QStringList());
    EXPECT_EQ(readBytes(place + "/DOOMSAV0.DSG"), "the player's slot 0");
    EXPECT_EQ(readBytes(sets + "/Set/DOOMSAV4.DSG"), "saved by the set's run");
    expectNothingLeft();
}

}  // namespace

namespace {

// The game holds the place for as long as it runs, also when the launcher that moved the
// saves in is gone: a next start moves them back only once the game has ended.
TEST_F(SaveMoveTest, TheGameHoldsThePlaceAfterTheLauncherIsGone) {
    const QString sleep = QStandardPaths::findExecutable("sleep");
    if (sleep.isEmpty()) GTEST_SKIP() << "no sleep program";
    makePlayerFiles();
    const auto player = folderState(place);
    make(sets + "/Set/DOOMSAV1.DSG", "the set's slot 1");
    auto moved = in("Set");
    ASSERT_TRUE(moved);
    QProcess game;
    {
        const InheritedHandles shared({moved->lockHandle()});
        game.start(sleep, {"60"});
        ASSERT_TRUE(game.waitForStarted());
    }
    moved.reset();
    const auto during = folderState(place);
    EXPECT_EQ(finishInterruptedSaveMoves(moves), QStringList());
    EXPECT_EQ(folderState(place), during);
    QString reason;
    EXPECT_FALSE(moveSavesIn(swapFor("Other"), {}, &reason));
    EXPECT_TRUE(reason.contains("in use")) << reason.toStdString();
    game.kill();
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(finishInterruptedSaveMoves(moves), QStringList());
    EXPECT_EQ(folderState(place), player);
    EXPECT_EQ(readBytes(sets + "/Set/DOOMSAV1.DSG"), "the set's slot 1");
    expectNothingLeft();
}

}  // namespace

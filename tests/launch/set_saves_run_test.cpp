// A run from a play set keeps the set's saves apart: the engine's save-folder switch on the
// line (the line the command-line view shows), or, for a game with no such switch, the set's
// saves moved into the game's folder for the run and back after it, the player's own as they
// were. With Keep Saves Apart off, or for the window's own choice, the classic line.
#include <QFile>
#include <QFileDevice>

#include "launch/build_launch.h"
#include "launch/doom_launch.h"
#include "launch/planned_start.h"
#include "launch/run_core_fixture.h"
#include "launch/set_saves.h"
#include "saves/save_folder.h"
#include "saves/save_move.h"
#include "sets/set_continue.h"

namespace {

// Tests that launch a game do it against the scripted host, then compare the recorded command line
// with the files left in the temporary folder. The set is named through state.playSet alone, and
// the saves root is never handed to the launch code, which has to arrive at the same folder as
// savesRoot() from the state it gets. Every test has its own temporary folder, but the cases of
// one test share it, so their loops clear what an earlier case left.
class SetSavesRunTest : public RunCoreTest {
  protected:
    // Lies beside the settings file that chooseGame() names. If the launch code came to keep its
    // saves elsewhere, this has to follow, or the tests would look in the wrong folder.
    QString savesRoot() const { return work.filePath("saves"); }
    // Asks the program's own function for the path, so these tests don't depend on how a set's
    // name becomes a folder name.
    QString setFolder(const QString& set) const { return setSaveFolder(savesRoot(), set); }

    // A native engine of the table in the game's folder (a script: no DOS program).
    void chooseEngine(const QString& section, const QString& engine) {
        // The engine's name becomes the program's file name. The script is the same for all
        // engines, so the file name is what tells one engine from another here.
        chooseGame(section, engine);
        writeBytes(state.gameexe, "#!/bin/sh\nexit 0\n");
        // setPermissions replaces the whole set, so reading and writing are named again beside
        // executing. Without the write permission a later case could not write the same script
        // anew.
        QFile::setPermissions(state.gameexe, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    }

    // An empty line stands for no start at all, so a comparison fails instead of reading from an
    // empty list. A check that the line lacks something would pass on it too, so such a test needs
    // another check that a game did start.
    QString startedLine() const {
        return host.starts.empty() ? QString() : host.starts.front().commandLine;
    }

    // Makes a file of a chosen age, with its folders. A failed ASSERT returns from this helper and
    // not from the test that called it, and it needs the void return type.
    void make(const QString& path, const QByteArray& bytes, qint64 secondsAgo = 60) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, bytes);
        QFile file(path);
        // ReadWrite keeps the bytes just written; WriteOnly by itself would empty the file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Set after the bytes are written, because writing would move the time to now. The ages
        // decide which save counts as the newest.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
    }

    // A Doom save's first bytes, with the description the player typed.
    static QByteArray doomSave(const QByteArray& description) {
        // The description is padded with zeros, or cut, to exactly 24 bytes, so the version text
        // starts at byte 24 and "state" at byte 40. "MAP12" gets 19 zeros after it, and the whole
        // save is 45 bytes.
        return description.leftJustified(24, '\0', true) +
               QByteArray("version 109").leftJustified(16, '\0') + "state";
    }
};

TEST_F(SetSavesRunTest, AnEngineWithASaveSwitchGetsTheSetsFolderOnTheLineTheViewShows) {
    const struct {
        const char* engine;
        const char* saveSwitch;
    } cases[] = {{"crispy-doom", "-savedir"},
                 {"chocolate-doom", "-savedir"},
                 {"dsda-doom", "-save"},
                 {"woof", "-save"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engine);
        forget();
        chooseEngine("doom2", QString::fromLatin1(c.engine));
        const RunSelection in = selecting({"e1.wad"});
        state.playSet = QString();
        // Planned with no set, then again with one and nothing else changed, so whatever the
        // second line has more comes from the set.
        const QString classic = plannedStartLine(in, state);
        state.playSet = QStringLiteral("Eviternity II");
        const QString shown = plannedStartLine(in, state);

        RunDoomEngine(in, state, host, window);

        // The set's name has a space in it: the quotes around the folder keep such a path one
        // argument.
        const QString folder = QDir::toNativeSeparators(setFolder("Eviternity II"));
        EXPECT_EQ(startedLine(),
                  classic + u' ' + QLatin1String(c.saveSwitch) + " \"" + folder + u'"');
        EXPECT_EQ(startedLine(), shown);
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_TRUE(host.messages.size() == 1)
            << host.messageTexts().join('\n').toStdString();  // the list
    }
}

TEST_F(SetSavesRunTest, OffOrWithoutASetTheLineIsTheClassicOneAndNoFolderIsMade) {
    const struct {
        const char* name;
        const char* set;
        QByteArray settings;
    } cases[] = {
        {"the window's own choice", "", ""},
        {"Keep Saves Apart off", "Eviternity", "[Options]\r\nkeepsavesapart=0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        chooseEngine("doom2", "crispy-doom");
        // The settings of an earlier case would otherwise count for this one. With no file at all
        // the saves are kept apart, so in the first case the missing set is the one reason for the
        // classic line.
        QFile::remove(state.inifile);
        if (!c.settings.isEmpty()) writeBytes(state.inifile, c.settings);
        const RunSelection in = selecting({"e1.wad"});
        state.playSet = QString();
        const QString classic = plannedStartLine(in, state);
        state.playSet = QString::fromLatin1(c.set);

        RunDoomEngine(in, state, host, window);

        EXPECT_EQ(startedLine(), classic);
        // Looks at the line itself, since the comparison above would also pass if the planned line
        // and the started one both had the switch.
        EXPECT_FALSE(startedLine().contains("-savedir"));
        EXPECT_FALSE(QFileInfo::exists(savesRoot()));
    }
}

TEST_F(SetSavesRunTest, ASaveFolderThatCanNotTakeTheSavesStartsNothing) {
    chooseEngine("doom2", "crispy-doom");
    state.playSet = QStringLiteral("Eviternity");
    QDir().mkpath(savesRoot());
    // A plain file at the folder's path makes it impossible to create the folder there.
    writeBytes(setFolder("Eviternity"), "a file where the folder goes");

    RunDoomEngine(selecting({"e1.wad"}), state, host, window);

    // The single message is the one about the folder, so the WAD list box does not come up before
    // the refusal.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(setFolder("Eviternity")))
        << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.starts.empty());
    EXPECT_EQ(readBytes(setFolder("Eviternity")), "a file where the folder goes");
}

// The player and the set both have a slot 0 of the same name, so a wrong move would overwrite one
// of them. While the game runs the folder must hold the set's slot 0, and the run adds a slot 1.
// Afterwards the player's slot 0 is back with its old time, and both the set's slot 0 and the new
// slot 1 lie in the set's folder.
TEST_F(SetSavesRunTest, AGameWithoutASwitchGetsTheSetsSavesMovedInAndOutAroundIt) {
    const struct {
        const char* section;
        const char* program;
        bool build;
        // One name is in capitals and the other in small letters: both must be found as saves,
        // whatever their case.
        const char* save;  // as the game names its slot 0 and 1
        const char* other;
    } cases[] = {
        {"doom2", "DOOM2.EXE", false, "DOOMSAV0.DSG", "doomsav1.dsg"},
        {"duke3d", "DUKE3D.EXE", true, "GAME0.SAV", "game1.sav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        forget();
        chooseGame(c.section, QString::fromLatin1(c.program), c.build);
        state.playSet = QStringLiteral("Set of ") + c.section;
        const QString save = QString::fromLatin1(c.save), other = QString::fromLatin1(c.other);
        // The old age makes a rewritten file show: had the player's save been written anew instead
        // of put back, its time would be that of the run.
        make(gameDir + u'/' + save, "the player's own slot 0", 5000);
        make(setFolder(state.playSet) + u'/' + save, "the set's slot 0", 3000);
        const QMap<QString, QByteArray> players{{save, "the player's own slot 0"}};
        const QDateTime playersTime = QFileInfo(gameDir + u'/' + save).lastModified();
        QStringList whileRunning;
        // The host reports the game's end by itself, and that is what sends the saves back.
        host.gamesEndAtOnce = true;
        host.whileGameRuns = [&](const QString&) {
            whileRunning << readBytes(gameDir + u'/' + save);
            writeBytes(gameDir + u'/' + other, "saved in the run");
        };
        const RunSelection in = selecting({c.build ? "e1.map" : "e1.wad"});

        if (c.build)
            RunBuildEngine(in, state, host, window);
        else
            RunDoomEngine(in, state, host, window);

        // Needed before the next check, which an empty line would pass as well.
        ASSERT_EQ(host.starts.size(), 1u);
        EXPECT_FALSE(startedLine().contains("-save"));
        EXPECT_EQ(whileRunning, QStringList{"the set's slot 0"});
        // The list can be exact because chooseGame() names the program without writing it. The
        // slot 1 made in the run must be gone from here.
        EXPECT_EQ(QDir(gameDir).entryList(QDir::Files), QStringList{save});
        EXPECT_EQ(readBytes(gameDir + u'/' + save), "the player's own slot 0");
        EXPECT_EQ(QFileInfo(gameDir + u'/' + save).lastModified(), playersTime);
        EXPECT_EQ(readBytes(setFolder(state.playSet) + u'/' + save), "the set's slot 0");
        EXPECT_EQ(readBytes(setFolder(state.playSet) + u'/' + other), "saved in the run");
        // A journal stands for a move not yet finished, so none may remain after the saves are
        // back.
        EXPECT_TRUE(
            QDir(saveMovesFolder(savesRoot())).entryList({"*.journal"}, QDir::Files).isEmpty());
        // The callback holds references to this case's variables, which end with the loop's pass,
        // so it must not outlive them.
        host.whileGameRuns = {};
    }
}

TEST_F(SetSavesRunTest, AStartThatFailsPutsEverySaveBackAtOnce) {
    chooseGame("doom", "DOOM.EXE");
    state.playSet = QStringLiteral("Sigil");
    make(gameDir + "/doomsav0.dsg", "the player's", 5000);
    make(setFolder("Sigil") + "/doomsav0.dsg", "the set's", 3000);
    // No game starts, so no end of one is reported either: the saves have to go back as part of
    // the failed start.
    host.failStart = "No such file";

    RunDoomEngine(selecting({"e1.wad"}), state, host, window);

    EXPECT_EQ(readBytes(gameDir + "/doomsav0.dsg"), "the player's");
    EXPECT_EQ(readBytes(setFolder("Sigil") + "/doomsav0.dsg"), "the set's");
    EXPECT_TRUE(host.messageTexts().join('\n').contains("No such file"));
}

TEST_F(SetSavesRunTest, AMoveLeftByAKilledLauncherIsFinishedAtTheNextStart) {
    chooseGame("doom", "DOOM.EXE");
    state.playSet = QStringLiteral("Sigil");
    make(gameDir + "/doomsav0.dsg", "the player's", 5000);
    make(setFolder("Sigil") + "/doomsav0.dsg", "the set's", 3000);
    const QDateTime playersTime = QFileInfo(gameDir + "/doomsav0.dsg").lastModified();
    // The launcher never hears of the game's end, as when it was killed while the game ran:
    // the set's saves are still in the game's folder and the journal says so.
    host.whileGameRuns = [&](const QString&) {
        writeBytes(gameDir + "/doomsav3.dsg", "saved in the run");
    };

    RunDoomEngine(selecting({"e1.wad"}), state, host, window);

    // These ASSERTs make sure the interrupted state was really reached; otherwise the checks after
    // the finishing could pass with nothing to finish.
    ASSERT_EQ(host.starts.size(), 1u);
    ASSERT_EQ(readBytes(gameDir + "/doomsav0.dsg"), "the set's");
    ASSERT_FALSE(QDir(saveMovesFolder(savesRoot())).entryList({"*.journal"}).isEmpty());

    // Gets the settings file and the host, not the state: which set and which game folder are
    // concerned must come from what is on the disk.
    finishSetSaveMoves(state.inifile, host);

    EXPECT_EQ(QDir(gameDir).entryList(QDir::Files), QStringList{"doomsav0.dsg"});
    EXPECT_EQ(readBytes(gameDir + "/doomsav0.dsg"), "the player's");
    EXPECT_EQ(QFileInfo(gameDir + "/doomsav0.dsg").lastModified(), playersTime);
    EXPECT_EQ(readBytes(setFolder("Sigil") + "/doomsav0.dsg"), "the set's");
    // A save made during the interrupted run belongs to the set, though its folder had no slot 3
    // before.
    EXPECT_EQ(readBytes(setFolder("Sigil") + "/doomsav3.dsg"), "saved in the run");
    EXPECT_TRUE(QDir(saveMovesFolder(savesRoot())).entryList({"*.journal"}).isEmpty());
    // The one message is from the run itself; finishing the move adds none.
    EXPECT_TRUE(host.messages.size() == 1) << host.messageTexts().join('\n').toStdString();
}

TEST_F(SetSavesRunTest, LoadSavegameListsTheSetsSavesAndTheChoiceGivesTheSlot) {
    const struct {
        const char* name;
        bool withSaves;
        // An index into the list shown, newest first, not a slot: 1 picks the second line, which
        // is slot 2, and 0 picks slot 5. No value is a cancel.
        std::optional<int> chosen;
        const char* input;  // the classic prompt's answer, when asked
        // The space at the end keeps "2" from matching a longer number. After a cancel the switch
        // stays with nothing behind it, hence two spaces.
        const char* load;
    } cases[] = {
        {"the second listed", true, 1, nullptr, "-loadgame 2 "},
        {"the newest", true, 0, nullptr, "-loadgame 5 "},
        {"a cancel", true, std::nullopt, nullptr, "-loadgame  "},
        {"no saves yet: the classic prompt", false, 0, "4", "-loadgame 4 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // forget() leaves this list alone, and the check below expects exactly one entry.
        host.itemLists.clear();
        chooseEngine("doom2", "crispy-doom");
        QDir(setFolder("Eviternity")).removeRecursively();
        if (c.withSaves) {
            make(setFolder("Eviternity") + "/doomsav2.dsg", doomSave("MAP07 DEAD SIMPLE"), 500);
            make(setFolder("Eviternity") + "/doomsav5.dsg", doomSave("MAP12"), 100);
            // Too short to hold a description, so this save is listed under its file name.
            make(setFolder("Eviternity") + "/doomsav1.dsg", "cut", 900);
            host.itemChoices = {c.chosen};
        } else {
            host.inputs = {QString::fromLatin1(c.input)};
        }
        state.playSet = QStringLiteral("Eviternity");
        state.load = QStringLiteral(" -loadgame ");

        RunDoomEngine(selecting({"e1.wad"}), state, host, window);

        EXPECT_TRUE(startedLine().contains(QLatin1String(c.load))) << startedLine().toStdString();
        if (c.withSaves) {
            ASSERT_EQ(host.itemLists.size(), 1u);
            const QStringList items = host.itemLists[0].items;
            ASSERT_EQ(items.size(), 3);
            // Compared up to the slot number; the rest of the text is left open.
            EXPECT_TRUE(items[0].startsWith("MAP12  (slot 5, ")) << items[0].toStdString();
            EXPECT_TRUE(items[1].startsWith("MAP07 DEAD SIMPLE  (slot 2, "))
                << items[1].toStdString();
            EXPECT_TRUE(items[2].startsWith("doomsav1.dsg  (slot 1, ")) << items[2].toStdString();
            EXPECT_TRUE(host.prompts.empty());
        } else {
            EXPECT_TRUE(host.itemLists.empty());
            EXPECT_EQ(host.prompts.size(), 1u);
        }
    }
}

TEST_F(SetSavesRunTest, ContinueLoadsTheNewestSaveOfTheSet) {
    const struct {
        const char* name;
        const char* engine;
        // The numbers are out of order on purpose of the check: 4, 0, 2 by age must give 2, the
        // newest, and not 4, the highest.
        QStringList saves;  // oldest first
        QByteArray settings;
        QString load;
    } cases[] = {
        {"the newest of three",
         "crispy-doom",
         {"doomsav4.dsg", "doomsav0.dsg", "doomsav2.dsg"},
         "",
         " -loadgame 2"},
        {"dsda-doom's own numbering",
         "dsda-doom",
         {"dsda-doom1.dsg", "dsda-doom12.dsg"},
         "",
         " -loadgame 12"},
        {"no save yet: a plain start", "crispy-doom", {}, "", ""},
        {"Keep Saves Apart off",
         "crispy-doom",
         {"doomsav4.dsg"},
         "[Options]\r\nkeepsavesapart=0\r\n",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chooseEngine("doom2", QString::fromLatin1(c.engine));
        QFile::remove(state.inifile);
        if (!c.settings.isEmpty()) writeBytes(state.inifile, c.settings);
        QDir(setFolder("Eviternity")).removeRecursively();
        qint64 ago = 1000;
        // The age drops before each file is made: three saves are 900, 800 and 700 seconds old, so
        // the last name listed is the newest.
        for (const QString& name : c.saves)
            make(setFolder("Eviternity") + u'/' + name, doomSave("A SAVE"), ago -= 100);
        PlaySet set;
        set.name = QStringLiteral("Eviternity");
        set.game = QStringLiteral("doom2");
        set.program = state.gameexe;
        set.programFolder = gameDir;

        const SetRunInput input = continueRunInput(set, state);

        EXPECT_EQ(input.state.load, c.load);
        // Whether a set has saves must agree with what Continue loads. With Keep Saves Apart off
        // the answer is no, even though a save lies in the folder.
        EXPECT_EQ(setHasSaves(set, state), !c.load.isEmpty());
        // The state has no set chosen here, so the name can only come from the play set.
        EXPECT_EQ(input.state.playSet, "Eviternity");
    }
}

// Checks the plan by itself, with no files or host. A kept set gets either arguments for the
// engine or a swap of files, never both; a choice that leaves keepApart out counts as on. Quake
// shows the remaining way: with neither a switch nor a known save place, the set's saves are not
// kept apart.
TEST(SetSavesPlan, TheWayEachRunKeepsItsSetsSaves) {
    const QString root = QStringLiteral("/home/me/.local/share/tarvolin/saves");
    const struct {
        const char* name;
        SetSavesChoice choice;
        bool kept;
        QStringList arguments;
        QString place;
        QStringList patterns;
    } cases[] = {
        {"no set",
         {.playSet = {}, .savesRoot = root, .game = "doom2", .gameFolder = "/g"},
         false,
         {},
         {},
         {}},
        {"kept together",
         {.playSet = "S",
          .keepApart = false,
          .savesRoot = root,
          .game = "doom2",
          .gameFolder = "/g"},
         false,
         {},
         {},
         {}},
        {"a switch",
         {.playSet = "S",
          .savesRoot = root,
          .saveSwitch = "-savedir",
          .game = "doom2",
          .gameFolder = "/g"},
         true,
         {"-savedir", QDir::toNativeSeparators(root + "/S")},
         {},
         {}},
        {"Doom without one",
         {.playSet = "S", .savesRoot = root, .game = "doom2", .gameFolder = "/g"},
         true,
         {},
         "/g",
         {"doomsav*.dsg"}},
        {"Hexen's own folder",
         {.playSet = "S", .savesRoot = root, .game = "hexen", .gameFolder = "/g"},
         true,
         {},
         "/g/hexndata",
         {"*.hxs"}},
        {"a game of no known place",
         {.playSet = "S", .savesRoot = root, .game = "quake", .gameFolder = "/g"},
         false,
         {},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SetSaves saves = planSetSaves(c.choice);
        EXPECT_EQ(saves.kept(), c.kept);
        EXPECT_EQ(saves.arguments, c.arguments);
        EXPECT_EQ(saves.moved(), c.kept && c.arguments.isEmpty());
        // Place and patterns have a meaning only for a swap, so the empty ones in the other cases
        // are not compared.
        if (saves.moved()) {
            EXPECT_EQ(saves.swap.place, c.place);
            EXPECT_EQ(saves.swap.patterns, c.patterns);
            EXPECT_EQ(saves.swap.setFolder, root + "/S");
        }
    }
}

// An engine that loads by slot gets the bare number, which is the default. With loadsSlot off the
// slot is ignored and the save's full path is given, in quotes because the folder has a space.
TEST(SetSavesPlan, WhatLoadGameTakes) {
    SetSaves saves{.setName = "S", .folder = "/s/My Set", .arguments = {}, .swap = {}};
    EXPECT_EQ(loadGameValue(saves, "doomsav3.dsg", 3), "3");
    saves.loadsSlot = false;
    EXPECT_EQ(loadGameValue(saves, "save03.zds", 3),
              "\"" + QDir::toNativeSeparators("/s/My Set/save03.zds") + "\"");
}

TEST(SetSavesPlan, TheOptionsTick) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("TARVOLIN.INI");
    const struct {
        QByteArray settings;
        // Whether any play set exists. It matters for showing the tick only while the settings
        // hold no choice; a stored 0 or 1 wins over it.
        bool anySet;
        bool shown;
        // May differ from what is shown: with no setting and no set the tick appears off, yet
        // saves count as kept apart.
        bool used;
    } cases[] = {
        {"", false, false, true},
        {"", true, true, true},
        {"[Options]\r\nkeepsavesapart=0\r\n", true, false, false},
        {"[Options]\r\nkeepsavesapart=1\r\n", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.toStdString() + (c.anySet ? " with a set" : " no set"));
        QFile::remove(ini);
        if (!c.settings.isEmpty()) writeBytes(ini, c.settings);
        EXPECT_EQ(keepSavesApartShown(ini, c.anySet), c.shown);
        EXPECT_EQ(keepSavesApart(ini), c.used);
    }
    // The file still holds the last case's 1, so this changes an existing value. The exact bytes
    // below show that the line is replaced and not added a second time.
    ASSERT_TRUE(keepSavesApartChosen(ini, false, nullptr));
    EXPECT_FALSE(keepSavesApart(ini));
    EXPECT_EQ(readBytes(ini), "[Options]\r\nkeepsavesapart=0\r\n");
}

}  // namespace

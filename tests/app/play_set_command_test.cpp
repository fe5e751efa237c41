// The built program started with --set NAME (as a desktop shortcut runs it) and --list-sets:
// a set starts with the line the window starts for the same choice, without the window; a
// name no set has is one line and status 2.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "launch/planned_start.h"
#include "launch/set_saves.h"
#include "platform/command_line.h"
#include "saves/save_folder.h"
#include "sets/play_set_store.h"
#include "sets/set_run.h"
#include "sets/set_shortcut.h"
#include "support/desktop_entry.h"
#include "support/fakegame_log.h"
#include "support/file_bytes.h"
#include "support/qstring_print.h"

namespace {

class PlaySetCommandTest : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString programDir, gameDir, levels, log, iwad;

    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        programDir = root.filePath("launcher");
        gameDir = root.filePath("games/doom two");
        levels = root.filePath("my levels");
        log = root.filePath("fakegame.log");
        for (const QString& d : {programDir, gameDir, levels}) ASSERT_TRUE(QDir().mkpath(d));
        ASSERT_TRUE(QFile::copy(TARVOLIN_PATH, programDir + "/tarvolin"));
        for (const char* game : {"doom2", "eduke32"})
            ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, gameDir + '/' + game));
        // A session's own runtime folder, as a desktop session has one: Qt's platform
        // would say on the standard error that it is missing.
        ASSERT_TRUE(QDir().mkpath(root.filePath("runtime")));
        ASSERT_TRUE(QFile::setPermissions(root.filePath("runtime"), QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner));
        for (const char* file : {"a.wad", "b.wad", "c.wad", "fix.deh", "E1L1.MAP"})
            writeBytes(levels + '/' + file, "level");
        iwad = root.filePath("freedoom2.wad");
        writeBytes(iwad, QByteArray("IWAD", 4) + QByteArray(8, '\0'));
        // The WAD list's message box would wait for a user: the Options menu has it off.
        writeSettings("[Options]\r\nshowwadlist=0\r\n");
    }

    void writeSettings(const QByteArray& content) {
        writeBytes(programDir + "/TARVOLIN.INI", content);
    }

    PlaySetStore store() const { return PlaySetStore(programDir); }

    PlaySet doomSet(const QString& name) const {
        PlaySet set;
        set.name = name;
        set.game = "doom2";
        set.program = gameDir + "/doom2";
        set.programFolder = gameDir;
        set.programDrive = "/";
        set.dataFile = iwad;
        set.levelFolder = levels;
        return set;
    }

    // The sets of the table, as the window would keep them.
    std::vector<PlaySet> tableSets() const {
        std::vector<PlaySet> sets;
        PlaySet order = doomSet("Eviternity MAP08");
        // Two WADs in the order the user gave, a patch, and one left out by its tick.
        order.files = {{"b.wad", true}, {"c.wad", false}, {"a.wad", true}, {"fix.deh", true}};
        order.skill = "4";
        order.warp = "8";
        order.map = "MAP08";
        order.fast = true;
        order.extraParms = true;
        order.extraText = "-nosound -width 640";
        sets.push_back(order);

        PlaySet odd = doomSet(QStringLiteral("Say \"hi\" 100% Übel $HOME"));
        odd.files = {{"a.wad", true}};
        odd.nomonsters = true;
        odd.loadGame = true;
        odd.loadSlot = "3";
        sets.push_back(odd);

        PlaySet duke;
        duke.name = "Duke maps";
        duke.game = "duke3d";
        duke.program = gameDir + "/eduke32";
        duke.programFolder = gameDir;
        duke.programDrive = "/";
        duke.levelFolder = levels;
        duke.files = {{"E1L1.MAP", true}};
        duke.skill = "3";
        sets.push_back(duke);
        return sets;
    }

    // The line the window's run button starts for the set's choice, with the settings file.
    QString windowLine(const QString& name) const {
        const std::optional<PlaySet> set = store().find(name);
        if (!set) return {};
        LauncherState base;
        base.inifile = programDir + "/TARVOLIN.INI";
        const SetRunInput in = setRunInput(*set, base);
        return plannedStartLine(in.selection, in.state);
    }

    struct Ended {
        int code = -1;
        QString out, errors;
    };

    static QProcessEnvironment environment(bool display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
        if (display) env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // The launcher's environment: the fake game's log, the user's folders in the test's own.
    QProcessEnvironment launcherEnvironment(bool display) const {
        QProcessEnvironment env = environment(display);
        env.insert("FAKEGAME_LOG", log);
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));
        env.insert("XDG_CONFIG_HOME", root.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
        return env;
    }

    Ended run(const QString& program, const QStringList& args, bool display = true) {
        const QProcessEnvironment env = launcherEnvironment(display);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(root.path());
        p.start(program, args);
        EXPECT_TRUE(p.waitForStarted()) << program.toStdString();
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

    Ended runLauncher(const QStringList& args, bool display = true) {
        return run(programDir + "/tarvolin", args, display);
    }

    // The game was started with the line: its program (the game folder's name holds a blank,
    // and the line begins with the program as the set-up stores it) and its arguments.
    void expectStartedWith(const QString& line, const QString& program, const char* how) {
        SCOPED_TRACE(how);
        const auto runs = waitForFakeGameRuns(log);
        ASSERT_EQ(runs.size(), 1u);
        ASSERT_TRUE(line.startsWith(program + u' ')) << line.toStdString();
        EXPECT_EQ(runs[0].program, QFileInfo(program).canonicalFilePath());
        EXPECT_EQ(runs[0].args, splitCommandLine(line.mid(program.size())));
        EXPECT_EQ(runs[0].cwd, gameDir);
        QFile::remove(log);
    }
};

TEST_F(PlaySetCommandTest, TheSetAndItsShortcutStartTheWindowsLine) {
    for (const PlaySet& set : tableSets())
        ASSERT_TRUE(store().save(set, PlaySetStore::Mode::New).ok);
    for (const PlaySet& set : tableSets()) {
        SCOPED_TRACE(set.name.toStdString());
        const QString line = windowLine(set.name);
        ASSERT_FALSE(line.isEmpty());

        const Ended e = runLauncher({"--set", set.name});
        EXPECT_EQ(e.code, 0) << e.errors.toStdString();
        expectStartedWith(line, set.program, "--set");

        // The shortcut's Exec line, split as the desktop splits it and run as it runs it.
        const QByteArray entry = setShortcutEntry(set.name, programDir + "/tarvolin");
        const std::optional<QStringList> exec =
            desktop_entry::execArguments(desktop_entry::value(entry, "Exec").value_or(""));
        ASSERT_TRUE(exec.has_value() && exec->size() == 3);
        const Ended shortcut = run(exec->front(), exec->mid(1));
        EXPECT_EQ(shortcut.code, 0) << shortcut.errors.toStdString();
        expectStartedWith(line, set.program, "the shortcut");

        // A name in other capitals is the same set.
        EXPECT_EQ(runLauncher({"--set", set.name.toUpper()}).code, 0);
        expectStartedWith(line, set.program, "in capitals");
    }
    // Without a display the set starts too; the WAD list the settings ask for is one line on
    // the standard error.
    writeSettings("[Options]\r\nshowwadlist=1\r\n");
    const Ended e = runLauncher({"--set", "Eviternity MAP08"}, /*display=*/false);
    EXPECT_EQ(e.code, 0) << e.errors.toStdString();
    EXPECT_EQ(e.errors.count('\n'), 1) << e.errors.toStdString();
    EXPECT_TRUE(e.errors.contains(levels + "/b.wad")) << e.errors.toStdString();
    expectStartedWith(windowLine("Eviternity MAP08"), gameDir + "/doom2", "no display");
}

TEST_F(PlaySetCommandTest, ASetStartedFromOutsideComesFirstInTheList) {
    const QStringList names = {"First", QStringLiteral("Zweite Übung"), "Third"};
    const QDateTime then = QDateTime::currentDateTimeUtc().addDays(-3);
    for (qsizetype i = 0; i < names.size(); ++i) {
        PlaySet set = doomSet(names[i]);
        set.files = {{"a.wad", true}};
        ASSERT_TRUE(store().save(set, PlaySetStore::Mode::New).ok);
        ASSERT_TRUE(store().markUsed(names[i], then.addSecs(i)).ok);
    }
    Ended e = runLauncher({"--list-sets"}, /*display=*/false);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.out, "Third\nZweite Übung\nFirst\n");
    EXPECT_EQ(e.errors, "");

    ASSERT_EQ(runLauncher({"--set", "First"}).code, 0);
    e = runLauncher({"--list-sets"}, /*display=*/false);
    EXPECT_EQ(e.out, "First\nThird\nZweite Übung\n");
    EXPECT_TRUE(readFakeGameLog(log).size() == 1) << "--list-sets starts nothing";
}

TEST_F(PlaySetCommandTest, WithoutSetsTheListIsEmpty) {
    const Ended e = runLauncher({"--list-sets"}, /*display=*/false);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.out, "");
    EXPECT_EQ(e.errors, "");
    EXPECT_FALSE(QFile::exists(programDir + "/playsets.ini")) << "listing writes nothing";
}

// A set that can not be started says so on one line and starts nothing, with the display and
// without.
TEST_F(PlaySetCommandTest, ANameNoSetHasIsOneLineAndStatusTwo) {
    PlaySet kept = doomSet("Kept");
    kept.files = {{"a.wad", true}};
    ASSERT_TRUE(store().save(kept, PlaySetStore::Mode::New).ok);
    const QByteArray before = readBytes(programDir + "/playsets.ini");
    const struct {
        QStringList args;
        QString named;
    } cases[] = {
        {{"--set", "Nothing like it"}, "\"Nothing like it\""},
        {{"--set", ""}, "\"\""},
        {{"--set", "Kept", "extra.wad"}, "extra.wad"},
    };
    for (const auto& c : cases)
        for (const bool display : {true, false}) {
            SCOPED_TRACE(c.args.join(' ').toStdString() + (display ? " display" : " none"));
            const Ended e = runLauncher(c.args, display);
            EXPECT_EQ(e.code, 2);
            EXPECT_EQ(e.out, "");
            EXPECT_EQ(e.errors.count('\n'), 1) << e.errors.toStdString();
            EXPECT_TRUE(e.errors.startsWith("tarvolin: ")) << e.errors.toStdString();
            EXPECT_TRUE(e.errors.contains(c.named)) << e.errors.toStdString();
        }
    EXPECT_TRUE(readFakeGameLog(log).empty());
    EXPECT_EQ(readBytes(programDir + "/playsets.ini"), before);

    // A sets file that can not be read: its reason rather than "no set".
    ASSERT_TRUE(QFile::remove(programDir + "/playsets.ini"));
    ASSERT_TRUE(QDir().mkpath(programDir + "/playsets.ini"));
    const Ended e = runLauncher({"--set", "Kept"}, /*display=*/false);
    EXPECT_EQ(e.code, 2);
    EXPECT_EQ(e.errors.count('\n'), 1) << e.errors.toStdString();
    EXPECT_TRUE(e.errors.contains("playsets.ini")) << e.errors.toStdString();
    const Ended listed = runLauncher({"--list-sets"}, /*display=*/false);
    EXPECT_EQ(listed.code, 1);
    EXPECT_TRUE(listed.errors.contains("playsets.ini")) << listed.errors.toStdString();
}

TEST_F(PlaySetCommandTest, ASetWhoseFilesHaveGoneNamesThemAndStartsNothing) {
    PlaySet set = doomSet("Gone");
    set.files = {{"a.wad", true}, {"b.wad", true}};
    ASSERT_TRUE(store().save(set, PlaySetStore::Mode::New).ok);
    const QByteArray before = readBytes(programDir + "/playsets.ini");
    ASSERT_TRUE(QFile::remove(levels + "/b.wad"));
    const Ended e = runLauncher({"--set", "Gone"}, /*display=*/false);
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.errors.count('\n'), 1) << e.errors.toStdString();
    EXPECT_TRUE(e.errors.contains(levels + "/b.wad")) << e.errors.toStdString();
    EXPECT_FALSE(e.errors.contains(levels + "/a.wad")) << e.errors.toStdString();
    EXPECT_TRUE(readFakeGameLog(log).empty());
    // Not started: not dated as used either.
    EXPECT_EQ(readBytes(programDir + "/playsets.ini"), before);
}

}  // namespace

// A set whose saves are moved into the game's folder (a Build port that saves beside itself):
// the launcher started for it stays, without a window, while the game runs, and puts the
// player's own save back and the set's away again once the game has ended.
TEST_F(PlaySetCommandTest, TheLauncherStaysUntilTheGameEndsAndPutsTheSavesBack) {
    PlaySet duke = tableSets().back();
    ASSERT_EQ(duke.game, "duke3d");
    ASSERT_TRUE(store().save(duke, PlaySetStore::Mode::New).ok);
    const QString setFolder = setSaveFolder(savesRootOf(programDir + "/TARVOLIN.INI"), duke.name);
    ASSERT_TRUE(QDir().mkpath(setFolder));
    writeBytes(setFolder + "/game1.sav", "the set's save");
    writeBytes(gameDir + "/game0.sav", "the player's own save");

    QProcessEnvironment env = launcherEnvironment(true);
    const QString hold = root.filePath("release");
    env.insert("FAKEGAME_HOLD", hold);
    QProcess launcher;
    launcher.setProcessEnvironment(env);
    launcher.setWorkingDirectory(root.path());
    launcher.start(programDir + "/tarvolin", {"--set", duke.name});
    ASSERT_TRUE(launcher.waitForStarted());
    ASSERT_EQ(waitForFakeGameRuns(log).size(), 1u);

    // While the game runs: the set's save in its place, the player's out of the way.
    EXPECT_FALSE(launcher.waitForFinished(1500)) << "the launcher ended before its game";
    EXPECT_EQ(readBytes(gameDir + "/game1.sav"), "the set's save");
    EXPECT_FALSE(QFileInfo::exists(gameDir + "/game0.sav"));

    writeBytes(hold, "");
    ASSERT_TRUE(launcher.waitForFinished(20000));
    EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    EXPECT_EQ(readBytes(gameDir + "/game0.sav"), "the player's own save");
    EXPECT_FALSE(QFileInfo::exists(gameDir + "/game1.sav"));
    EXPECT_EQ(readBytes(setFolder + "/game1.sav"), "the set's save");
}

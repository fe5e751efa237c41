// The launcher's own options: how the command line is read, what the built program prints and
// returns for each without a display, and that --help and the manual page list the same ones.
#include "app/start_options.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "support/fakegame_log.h"

namespace {

TEST(ReadStartOptions, TheFirstArgumentDecides) {
    // The lookup is passed in, so these names count as files without being on disk. As --help is
    // one of them, the help action cannot come up in this test; the table test below, whose lookup
    // finds nothing, covers it.
    const QSet<QString> files = {"--help", "--e1.wad"};
    const auto exists = [&](const QString& name) { return files.contains(name); };
    const struct {
        QStringList arguments;
        StartAction action;
        QString option;
        // How many arguments are taken off the front: 1 for --version or "--", but 0 for an
        // unknown option or a level.
        qsizetype taken;
    } cases[] = {
        {{}, StartAction::Launch, "", 0},
        {{"/levels/e1.wad"}, StartAction::Launch, "", 0},
        // A game's switch or a level named so: text for the game, as before.
        {{"-reverse", "--help"}, StartAction::Launch, "", 0},
        {{"-"}, StartAction::Launch, "", 0},
        {{"--version"}, StartAction::Version, "--version", 1},
        {{"--version", "--help"}, StartAction::Version, "--version", 1},
        {{"--bogus"}, StartAction::UnknownOption, "--bogus", 0},
        {{"--bogus", "--help"}, StartAction::UnknownOption, "--bogus", 0},
        {{"---"}, StartAction::UnknownOption, "---", 0},
        {{"--HELP"}, StartAction::UnknownOption, "--HELP", 0},
        // Options come before the levels: after one, everything is level text.
        {{"e1.wad", "--version"}, StartAction::Launch, "", 0},
        {{"e1.wad", "--bogus"}, StartAction::Launch, "", 0},
        // An existing file is a level, whatever its name looks like.
        {{"--help"}, StartAction::Launch, "", 0},
        {{"--e1.wad", "--version"}, StartAction::Launch, "", 0},
        // "--" ends the options and is taken off.
        {{"--"}, StartAction::Launch, "--", 1},
        {{"--", "--version"}, StartAction::Launch, "--", 1},
        {{"--", "--bogus"}, StartAction::Launch, "--", 1},
        {{"--", "--", "x"}, StartAction::Launch, "--", 1},
    };
    for (const auto& c : cases) {
        const StartOptions o = readStartOptions(c.arguments, exists);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(o.action, c.action) << what;
        EXPECT_EQ(o.option, c.option) << what;
        EXPECT_EQ(o.taken, c.taken) << what;
    }
}

// "--" ends the options whatever the folder holds: a file of that name does not make it a level.
TEST(ReadStartOptions, DoubleDashEndsTheOptionsEvenWhenAFileHasItsName) {
    const StartOptions o = readStartOptions({"--", "--help"}, [](const QString&) { return true; });
    EXPECT_EQ(o.action, StartAction::Launch);
    EXPECT_EQ(o.taken, 1);
}

TEST(ReadStartOptions, EveryRowOfTheTableIsReadByItsName) {
    for (const StartOptionRow& row : startOptionTable()) {
        // Builds a command line from the row itself: its name and as many made-up values as it
        // asks for. A row with two values gives the name, value0 and value1, so three arguments
        // must be taken and the last two returned as values.
        QStringList arguments{QString::fromLatin1(row.name)};
        for (int k = 0; k < row.values; ++k) arguments << QStringLiteral("value%1").arg(k);
        const StartOptions o = readStartOptions(arguments, [](const QString&) { return false; });
        // The end marker shows up in the result as a plain launch, not as an action of its own.
        const StartAction expected =
            row.action == StartAction::EndOfOptions ? StartAction::Launch : row.action;
        EXPECT_EQ(o.action, expected) << row.name;
        EXPECT_EQ(o.taken, arguments.size()) << row.name;
        EXPECT_EQ(o.values, arguments.mid(1)) << row.name;
        if (row.values > 0) {
            // The same row with its values cut off must be reported as incomplete.
            const StartOptions missing =
                readStartOptions(arguments.mid(0, 1), [](const QString&) { return false; });
            EXPECT_EQ(missing.action, StartAction::MissingValue) << row.name;
        }
    }
}

TEST(StartOptionsText, HelpListsEachListedOptionAndVersionNamesTheRelease) {
    const QString help = startOptionsHelp();
    // Checked both ways: a listed row must stand in the help text and an unlisted one must not.
    // The line break and two spaces in front tie the name to the start of a line, and the space
    // behind keeps it from matching the beginning of a longer name.
    for (const StartOptionRow& row : startOptionTable())
        EXPECT_EQ(help.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(row.name))), row.listed)
            << row.name;
    EXPECT_TRUE(help.startsWith("Usage: tarvolin ")) << help.toStdString();
    EXPECT_EQ(versionText(), QStringLiteral("Tarvolin Front End " TARVOLIN_PROJECT_VERSION "\n"));
    const QString unknown = unknownOptionText("--bogus");
    // One line break in the text, and that at its end, means exactly one line.
    EXPECT_EQ(unknown.count('\n'), 1);
    EXPECT_TRUE(unknown.endsWith('\n'));
    EXPECT_TRUE(unknown.contains("--bogus") && unknown.contains("--help")) << unknown.toStdString();
}

// The built program, with a default game set up beside it, in a session without any display.
class StartOptionsProgram : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString programDir, gameDir, workDir, log;

    // Lays out separate folders for the launcher, the game and the work, so that settings found
    // beside the program are not mixed up with level names looked up in the working folder. A
    // failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        programDir = root.filePath("launcher");
        gameDir = root.filePath("game");
        workDir = root.filePath("work");
        log = root.filePath("fakegame.log");
        for (const QString& d : {programDir, gameDir, workDir}) ASSERT_TRUE(QDir().mkpath(d));
        ASSERT_TRUE(QFile::copy(TARVOLIN_PATH, programDir + "/tarvolin"));
        ASSERT_TRUE(QFile::copy(FAKEGAME_PATH, gameDir + "/doom2"));
        QFile ini(programDir + "/TARVOLIN.INI");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[StartUp]\r\nDefaultGame=doom2\r\n[doom2]\r\nnameofexe=" + gameDir.toUtf8() +
                  "/doom2\r\ndirofexe=" + gameDir.toUtf8() + "\r\ndriveofexe=/\r\n");
    }

    struct Ended {
        int code = -1;
        QString out, errors;
    };

    // Runs the copied program; its standard output goes to outputFile when one is named.
    Ended run(const QStringList& args, const QString& outputFile = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
        env.insert("FAKEGAME_LOG", log);
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(workDir);
        if (!outputFile.isEmpty()) p.setStandardOutputFile(outputFile);
        p.start(programDir + "/tarvolin", args);
        EXPECT_TRUE(p.waitForStarted());
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }
};

TEST_F(StartOptionsProgram, HelpAndVersionPrintAndStartNothing) {
    // The expected text comes from calling the same functions inside the test, and the program's
    // output must equal it exactly.
    const struct {
        QString option;
        QString printed;
    } cases[] = {{"--help", startOptionsHelp()}, {"--version", versionText()}};
    for (const auto& c : cases) {
        const Ended e = run({c.option});
        EXPECT_EQ(e.code, 0) << c.option.toStdString();
        EXPECT_EQ(e.out, c.printed);
        EXPECT_EQ(e.errors, "") << c.option.toStdString();
    }
    EXPECT_TRUE(readFakeGameLog(log).empty()) << "no option hands itself to the game";
}

// A full disk or a closed pipe: the text was lost, and the status and one line say so.
TEST_F(StartOptionsProgram, HelpAndVersionThatCanNotBeWrittenFailOnOneLine) {
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (const char* option : {"--help", "--version"}) {
        const Ended e = run({option}, "/dev/full");
        EXPECT_EQ(e.code, 1) << option;
        EXPECT_EQ(e.errors.count('\n'), 1) << e.errors.toStdString();
        EXPECT_TRUE(e.errors.startsWith("tarvolin: can not write the ")) << e.errors.toStdString();
        EXPECT_TRUE(e.errors.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << e.errors.toStdString();
    }
}

// Without a display nobody sees a message box: a level that no game got fails with one line
// on the standard error that names the level and what to do.
TEST_F(StartOptionsProgram, ALevelThatNoGameGetsFailsOnOneLine) {
    const QString ini = programDir + "/TARVOLIN.INI";
    const struct {
        const char* what;
        QByteArray settings;  // empty: no settings file at all
        QString named;        // what the line names besides the level
    } cases[] = {
        {"no settings file", "", ini},
        {"no default game", "[StartUp]\r\nWindowState=0\r\n", ini},
        {"the game's program is gone",
         "[StartUp]\r\nDefaultGame=doom2\r\n[doom2]\r\nnameofexe=" + gameDir.toUtf8() +
             "/gone\r\ndirofexe=" + gameDir.toUtf8() + "\r\ndriveofexe=/\r\n",
         gameDir + "/gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ini);
        if (!c.settings.isEmpty()) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.settings);
        }
        const Ended e = run({"e1.wad"});
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(e.out, "");
        EXPECT_EQ(e.errors.count('\n'), 1) << e.errors.toStdString();
        EXPECT_TRUE(e.errors.endsWith('\n'));
        EXPECT_TRUE(e.errors.contains("e1.wad")) << e.errors.toStdString();
        EXPECT_TRUE(e.errors.contains(c.named)) << e.errors.toStdString();
    }
    EXPECT_TRUE(readFakeGameLog(log).empty());
}

TEST_F(StartOptionsProgram, AnUnknownOptionIsNamedOnOneLineWithStatusTwo) {
    // The level behind the unknown option must not start a game either, hence the check for an
    // empty log.
    const Ended e = run({"--bogus", "e1.wad"});
    EXPECT_EQ(e.code, 2);
    EXPECT_EQ(e.out, "");
    EXPECT_EQ(e.errors, unknownOptionText("--bogus"));
    EXPECT_TRUE(readFakeGameLog(log).empty());
}

// What is not an option reaches the default game behind -file, exactly as it was given.
TEST_F(StartOptionsProgram, LevelTextAfterDoubleDashOrNamedByAnExistingFileReachesTheGame) {
    // This file is what makes the bare --help below a level. The cases that begin with "--" do not
    // depend on it: --bogus has no file and still gets through.
    QFile named(workDir + "/--help");
    ASSERT_TRUE(named.open(QIODevice::WriteOnly));
    named.close();
    const struct {
        QStringList args;
        QStringList game;
    } cases[] = {
        {{"--", "--help"}, {"-file", "--help"}},
        {{"--", "--bogus", "my e1.wad"}, {"-file", "--bogus", "my e1.wad"}},
        {{"--help"}, {"-file", "--help"}},
        {{"e1.wad", "--version"}, {"-file", "e1.wad", "--version"}},
    };
    for (const auto& c : cases) {
        // Each case starts without a log, so the single run asserted below belongs to this case
        // and not to an earlier one.
        QFile::remove(log);
        const Ended e = run(c.args);
        EXPECT_EQ(e.code, 0) << e.errors.toStdString();
        EXPECT_EQ(e.out, "") << c.args.join(' ').toStdString();
        // The launcher may end before the game has written its entry, so the log is waited for.
        const auto runs = waitForFakeGameRuns(log);
        ASSERT_EQ(runs.size(), 1u) << c.args.join(' ').toStdString();
        // Compared as lists, so "my e1.wad" has to arrive as one argument with its space kept.
        EXPECT_EQ(runs[0].args, c.game);
    }
}

QString readText(const QString& path) {
    // A file that cannot be opened gives an empty string, which the caller has to check for.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The options the manual page describes: the tagged paragraphs of its OPTIONS section.
QStringList manualPageOptions(const QString& page) {
    // The line breaks in the search texts tie the headings to the start of a line. The second
    // search begins one character further on, or it would find the OPTIONS heading again.
    const qsizetype from = page.indexOf("\n.SH OPTIONS\n");
    const qsizetype to = page.indexOf("\n.SH ", from + 1);
    // The section must be followed by another one: if OPTIONS came last, the result would be an
    // empty list.
    if (from < 0 || to < 0) return {};
    const QString section = page.mid(from, to - from);
    QStringList options;
    // Takes the first word of a .B line that directly follows a .TP line. In the page's source an
    // option reads \-\-help, and the replacement below turns that into --help.
    static const QRegularExpression tag(R"(\n\.TP\n\.B (\S+))");
    for (const auto& m : tag.globalMatch(section))
        options << m.captured(1).replace(QLatin1String("\\-"), QLatin1String("-"));
    return options;
}

TEST(ManualPage, ListsTheOptionsThatHelpListsAndTheVersionThatVersionPrints) {
    QProcess p;
    p.start(TARVOLIN_PATH, {"--help"});
    ASSERT_TRUE(p.waitForFinished(30000));
    QStringList helped;
    // An option line has exactly two spaces before its dash, so lines indented further are passed
    // over.
    static const QRegularExpression line(R"(^  (-\S+) )", QRegularExpression::MultilineOption);
    for (const auto& m : line.globalMatch(QString::fromLocal8Bit(p.readAllStandardOutput())))
        helped << m.captured(1);
    const QString page = readText(SOURCE_DIR "/docs/tarvolin.6");
    ASSERT_FALSE(page.isEmpty());
    // Two empty lists would compare equal, so the help must yield at least one option. The
    // comparison that follows also holds both lists to the same order.
    EXPECT_FALSE(helped.isEmpty());
    EXPECT_EQ(manualPageOptions(page), helped);

    // Captures the first quoted text of the title line, after the section number and one more
    // word.
    const QRegularExpressionMatch header =
        QRegularExpression(R"re(^\.TH TARVOLIN 6 \S+ "([^"]+)")re",
                           QRegularExpression::MultilineOption)
            .match(page);
    ASSERT_TRUE(header.hasMatch());
    // The title has no line break, while versionText() ends with one.
    EXPECT_EQ(header.captured(1) + '\n', versionText());
}

}  // namespace

/*
 * Checks the desktop entries that start the launcher with one set: their file name, their text,
 * the program they call and the folder they land in. Entries are read back through the
 * desktop_entry helpers, so the quoting on one side and the unquoting on the other have to cancel
 * out, and desktop-file-validate judges the same bytes. The tests that call writeSetShortcut first
 * point HOME or XDG_DATA_HOME below a temporary folder, because the target folder follows from
 * those variables.
 */
#include "sets/set_shortcut.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/desktop_entry.h"
#include "support/file_bytes.h"
#include "support/process_guards.h"
#include "support/qstring_print.h"

namespace {

// Names a user may give a set, each with a character the file name or the Exec line must take
// care of.
const QStringList& awkwardNames() {
    // Three of these names belong together: a space is written as _20, so "a b" becomes a_20b, and
    // the name "a_20b" must come out differently, which it does once its own underscore turns into
    // _5F. The last two are there for their length: 300 letters exceed a 255-byte file name as
    // they are, and 120 times é is 240 bytes of UTF-8, or 720 characters once escaped.
    static const QStringList names = {
        QStringLiteral("Eviternity MAP08"),
        QStringLiteral("Say \"hi\" again"),
        QStringLiteral("100% done, 50%% more, %f %u %%"),
        QStringLiteral("back\\slash and \\\\ two \\n"),
        QStringLiteral("$HOME and `ls` and $(id)"),
        QStringLiteral("it's a 'quote'"),
        QStringLiteral("semi;colon & pipe | <less> >more ~tilde #hash *star ?q (p)"),
        QStringLiteral("a/b/../c"),
        QStringLiteral("tab\there"),
        QStringLiteral("Übel Ära naïve"),
        QStringLiteral("日本語のセット"),
        QStringLiteral("emoji \U0001F47E invader"),
        QStringLiteral("--set"),
        QStringLiteral("a_20b"),
        QStringLiteral("a b"),
        QStringLiteral("a_b"),
        QStringLiteral("key=value [group]"),
        QString(300, u'x'),
        QString(120, QChar(0x00E9)),
    };
    return names;
}

// desktop-file-validate's verdict: empty when it finds no error (hints are no errors).
QString validatorErrors(const QString& file) {
    // A missing tool gives text rather than an empty string, so the caller's check fails instead
    // of passing with nothing validated.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty()) return QStringLiteral("desktop-file-validate is not installed");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(validator, {file});
    if (!p.waitForFinished(20000)) return QStringLiteral("desktop-file-validate did not end");
    const QString output = QString::fromUtf8(p.readAll());
    // A silent failure is reported by its exit status, because an empty result would count as
    // success.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 ||
        output.contains(QLatin1String("error:")))
        return output.isEmpty() ? QStringLiteral("exit status %1").arg(p.exitCode()) : output;
    return {};
}

// Takes each name with each program through building, validating and parsing. The program paths
// hold a space, a dollar sign, a percent sign, backslashes and a double quote, so the quoting must
// cover the first argument as well as the last.
TEST(SetShortcut, EveryNameGivesAValidEntryWhoseExecLineGivesTheNameBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList programs = {QStringLiteral("tarvolin"),
                                  QStringLiteral("/home/me/my games/$tarvolin 100%/tarvolin"),
                                  QStringLiteral("/opt/tarvolin\\copy/tar\"volin")};
    QSet<QString> fileNames;
    for (const QString& name : awkwardNames()) {
        SCOPED_TRACE(name.toStdString());
        const QString fileName = setShortcutFileName(name);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^tarvolin-set-[A-Za-z0-9_-]+\\.desktop$"))
                        .match(fileName)
                        .hasMatch())
            << fileName.toStdString();
        // Counted in bytes, since common Linux file systems limit a file name to 255 bytes, not
        // characters.
        EXPECT_LE(fileName.toUtf8().size(), 255);
        fileNames.insert(fileName);
        for (const QString& program : programs) {
            SCOPED_TRACE(program.toStdString());
            QString reason;
            const QByteArray entry = setShortcutEntry(name, program, &reason);
            ASSERT_FALSE(entry.isEmpty()) << reason.toStdString();
            const QString file = dir.filePath(fileName);
            writeBytes(file, entry);
            EXPECT_EQ(validatorErrors(file), QString());

            EXPECT_EQ(desktop_entry::value(entry, "Name"), name);
            EXPECT_EQ(desktop_entry::value(entry, "Icon"), QStringLiteral("tarvolin"));
            EXPECT_EQ(desktop_entry::value(entry, "Type"), QStringLiteral("Application"));
            const std::optional<QString> exec = desktop_entry::value(entry, "Exec");
            ASSERT_TRUE(exec.has_value());
            // For the name "--set" the expected list is the program, "--set" and "--set" again.
            // Percent signs must survive too, although Exec uses them for field codes such as %f.
            EXPECT_EQ(desktop_entry::execArguments(*exec),
                      QStringList({program, QStringLiteral("--set"), name}))
                << exec->toStdString();
        }
    }
    // No two names share a shortcut: neither would replace the other's.
    EXPECT_EQ(fileNames.size(), awkwardNames().size());
}

// ASCII letters, digits and hyphens stay as they are, while the other bytes of the UTF-8 form
// become an underscore and two hex digits: Ü is C3 9C, hence _C3_9C.
TEST(SetShortcut, PlainNamesKeepTheirLettersInTheFileName) {
    const struct {
        const char* name;
        const char* file;
    } rows[] = {
        {"Eviternity-MAP08", "tarvolin-set-Eviternity-MAP08.desktop"},
        {"Eviternity MAP08", "tarvolin-set-Eviternity_20MAP08.desktop"},
        {"a/b", "tarvolin-set-a_2Fb.desktop"},
        {"Ü", "tarvolin-set-_C3_9C.desktop"},
        {"a_b", "tarvolin-set-a_5Fb.desktop"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(setShortcutFileName(QString::fromUtf8(row.name)), QLatin1String(row.file));
    // A long name is cut, not inside one character's digits, and told apart by its digest.
    const QString a = setShortcutFileName(QString(200, QChar(0x00E9)) + u'a');
    // The names differ in the last letter alone, behind 400 bytes of é that take 1200 characters
    // when escaped. That letter lies past the cut, so the digest has to make the difference.
    const QString b = setShortcutFileName(QString(200, QChar(0x00E9)) + u'b');
    EXPECT_NE(a, b);
    // é is C3 A9, so _A9 right before the double underscore shows that the cut fell behind a whole
    // character, not after _C3.
    EXPECT_TRUE(a.contains(QLatin1String("_A9__"))) << a.toStdString();
}

TEST(SetShortcut, NamesNoEntryCanHoldAreRefusedWithTheReason) {
    // A high surrogate without its partner: a QString can hold it, but it has no UTF-8 form.
    const QString noUtf8 = QStringLiteral("lone ") + QChar(0xD800);
    const struct {
        QString name;
        QString program;
        const char* reason;
    } rows[] = {
        {QStringLiteral("bell\a"), QStringLiteral("tarvolin"), "control character"},
        {QStringLiteral("escape\x1b[31m"), QStringLiteral("tarvolin"), "control character"},
        {QStringLiteral("del\x7f"), QStringLiteral("tarvolin"), "control character"},
        {noUtf8, QStringLiteral("tarvolin"), "not UTF-8"},
        {QStringLiteral("fine"), QStringLiteral("/opt/") + QChar(0xDC80), "not UTF-8"},
    };
    for (const auto& row : rows) {
        QString reason;
        EXPECT_TRUE(setShortcutEntry(row.name, row.program, &reason).isEmpty());
        EXPECT_TRUE(reason.contains(QLatin1String(row.reason))) << reason.toStdString();
    }
}

// The bare name is expected under two conditions: the copy is installed, and what the PATH finds
// is this same file, directly or through a link. In the other cases the entry needs the full path
// to start the right copy.
TEST(SetShortcut, TheInstalledCopyIsNamedAndAnyOtherByItsPath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath("usr/games/tarvolin");
    const QString other = dir.filePath("home/bin/tarvolin");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("usr/games")) &&
                QDir().mkpath(dir.filePath("home/bin")));
    writeBytes(program, "program");
    writeBytes(other, "another copy");
    const QString link = dir.filePath("usr/bin-link");
    ASSERT_TRUE(QFile::link(program, link));
    const struct {
        bool installed;
        QString found;
        QString want;
    } rows[] = {
        {true, program, QStringLiteral("tarvolin")},
        {true, link, QStringLiteral("tarvolin")},  // the PATH reaches it through a link
        {true, other, program},                    // the name would start another copy
        {true, QString(), program},                // the name starts nothing
        {false, program, program},                 // a portable copy, even on the PATH
        {false, QString(), program},
    };
    for (const auto& row : rows)
        EXPECT_EQ(shortcutProgramFor(program, row.installed, row.found), row.want)
            << row.installed << " " << row.found.toStdString();
}

TEST(SetShortcut, WrittenIntoTheUserApplicationsFolderMadeWhenMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // HOME leads to a folder that does not exist yet, so the first write has to create the whole
    // chain down to applications.
    const EnvironmentGuard home("HOME", QFile::encodeName(dir.filePath("home")));
    const EnvironmentGuard data("XDG_DATA_HOME", {});
    const QString byDefault = dir.filePath("home/.local/share/applications");
    // The flag is needed because an unset variable and an empty one look alike in value, and both
    // must lead to the default folder.
    const struct {
        bool set;
        QByteArray value;
        QString folder;
    } rows[] = {
        {false, {}, byDefault},
        {true, {}, byDefault},
        {true, "relative/data", byDefault},  // a relative value is ignored
        {true, QFile::encodeName(dir.filePath("data one")), dir.filePath("data one/applications")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value.toStdString());
        if (row.set)
            qputenv("XDG_DATA_HOME", row.value);
        else
            qunsetenv("XDG_DATA_HOME");
        EXPECT_EQ(shortcutFolder(), row.folder);
        const QString name = QStringLiteral("Say \"hi\" 100%");
        QString reason;
        const QString written = writeSetShortcut(name, &reason);
        EXPECT_EQ(written, row.folder + u'/' + setShortcutFileName(name)) << reason.toStdString();
        const QByteArray entry = readBytes(written);
        EXPECT_EQ(entry, setShortcutEntry(name, shortcutProgram()));
        // This test program is no installed copy: the shortcut names it by its path.
        EXPECT_EQ(desktop_entry::execArguments(desktop_entry::value(entry, "Exec").value_or("")),
                  QStringList({QCoreApplication::applicationFilePath(), "--set", name}));
        // Written again, the file is replaced, and nothing else is left in the folder.
        EXPECT_EQ(writeSetShortcut(name, &reason), written);
        // Hidden files are listed as well, so a leftover temporary file with a leading dot would
        // show up here.
        EXPECT_EQ(QDir(row.folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList(setShortcutFileName(name)));
    }
}

TEST(SetShortcut, AFolderThatCanNotBeMadeIsNamedAndNothingIsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file stands where the data folder would be.
    writeBytes(dir.filePath("data"), "a file");
    const EnvironmentGuard data("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    QString reason;
    // No applications folder can be made below a plain file, so the result is empty and the reason
    // carries the full path that was aimed at.
    EXPECT_EQ(writeSetShortcut(QStringLiteral("Eviternity"), &reason), QString());
    EXPECT_TRUE(reason.contains(dir.filePath("data/applications/tarvolin-set-Eviternity.desktop")))
        << reason.toStdString();
    EXPECT_EQ(readBytes(dir.filePath("data")), "a file");

    // A name no entry holds: the reason names the file it would have been.
    const EnvironmentGuard data2("XDG_DATA_HOME", QFile::encodeName(dir.filePath("fine")));
    // This folder could be created, so the refusal comes from the name alone. The bell character
    // is byte 07, which gives _07 in the file name that the reason must mention.
    EXPECT_EQ(writeSetShortcut(QStringLiteral("bell\a"), &reason), QString());
    EXPECT_TRUE(reason.contains(QLatin1String("tarvolin-set-bell_07.desktop")))
        << reason.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("fine/applications/tarvolin-set-bell_07.desktop")));
}

}  // namespace

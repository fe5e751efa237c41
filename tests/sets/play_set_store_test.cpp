/*
 * Exercises the store of play sets on real files, each test in a temporary folder of its own. A
 * test changes the sets through the store, which answers with ok or a message, and then reads them
 * back through the store or looks at the file's bytes. Reading the bytes shows what the store's
 * own answers can not: that a refused change wrote nothing, and that text the store does not know
 * survives. One test lets two other processes write to the same file at once.
 */
#include "sets/play_set_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <array>

#include "sets/play_sets_file.h"
#include "support/file_bytes.h"
#include "support/racing_writers.h"

namespace {

// Sets made here differ in nothing but the name, so a test that follows a value through a change
// sets warp or skill itself.
PlaySet setNamed(const QString& name) {
    PlaySet set;
    set.name = name;
    set.game = QStringLiteral("doom2");
    set.program = QStringLiteral("/usr/games/crispy-doom");
    set.files = {{.path = QStringLiteral("pack.zip"), .ticked = true}};
    set.warp = QStringLiteral("8");
    return set;
}

QStringList namesOf(const QList<PlaySet>& sets) {
    QStringList names;
    for (const PlaySet& set : sets) names.append(set.name);
    return names;
}

// The store is built from the folder's path, so dir has to stay declared before store: members are
// made in that order and destroyed in the reverse one. GoogleTest makes a new fixture for each
// test, so no set carries over to the next.
class PlaySetStoreTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test's body from running.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Saves as a new set, which is refused for a name already taken, also in other capitals, so a
    // test can use each name once.
    void save(const QString& name) {
        const auto saved = store.save(setNamed(name), PlaySetStore::Mode::New);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }

    QTemporaryDir dir;
    PlaySetStore store{dir.path()};
};

}  // namespace

TEST_F(PlaySetStoreTest, TheFileIsBesideTheSettingsFile) {
    EXPECT_EQ(store.file(), dir.filePath("playsets.ini"));
    EXPECT_TRUE(store.list().isEmpty()) << "no file yet: no sets";
    save("First");
    EXPECT_TRUE(QFile::exists(dir.filePath("playsets.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath("TARVOLIN.INI"))) << "the settings get nothing";
}

TEST_F(PlaySetStoreTest, AFolderNotMadeYetIsMadeForTheFirstSet) {
    // Two levels are missing below dir, and the first save has to make both.
    PlaySetStore later(dir.filePath("config/tarvolin"));
    ASSERT_TRUE(later.save(setNamed("A"), PlaySetStore::Mode::New).ok);
    EXPECT_EQ(namesOf(later.list()), QStringList{"A"});
}

TEST_F(PlaySetStoreTest, SetsAreListedNewestFirstAndAStartMovesOneUp) {
    save("One");
    save("Two");
    save("Three");
    EXPECT_EQ(namesOf(store.list()), QStringList({"Three", "Two", "One"}));
    // Five seconds ahead rules out a tie with the saves just made. The set is named One and is
    // found as "one".
    ASSERT_TRUE(store.markUsed("one", QDateTime::currentDateTimeUtc().addSecs(5)).ok);
    EXPECT_EQ(namesOf(store.list()), QStringList({"One", "Three", "Two"}));
    // The look-up drops the blanks around the name and ignores capitals.
    const auto found = store.find(" TWO ");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->warp, "8");
    EXPECT_EQ(found->files.value(0).path, "pack.zip");
    EXPECT_FALSE(store.find("Four").has_value());
}

// A refused change writes nothing: the file keeps its bytes (or is not made at all).
TEST_F(PlaySetStoreTest, RefusedNamesWriteNothing) {
    struct Case {
        const char* label;
        QString name;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "", "A play set needs a name."},
        {"blanks only", " \t ", "A play set needs a name."},
        {"a line break", "two\nlines", "A play set's name can not hold a line break."},
        {"a carriage return", "two\rlines", "A play set's name can not hold a line break."},
        {"taken", "Taken", "There is already a play set named \"Taken\"."},
        {"taken in other capitals", " tAKEN ", "There is already a play set named \"Taken\"."},
    };
    // Told by the start of the label, so a new case that needs the set Taken must have such a
    // label: otherwise the first loop would save its name without trouble and report a failure.
    auto isTaken = [](const Case& c) { return QString(c.label).startsWith("taken"); };
    for (const Case& c : cases) {
        if (isTaken(c)) continue;  // needs a set first: below
        // A folder of its own for each case, so that a file found afterwards can come from the
        // refused save alone.
        QTemporaryDir fresh;
        PlaySetStore empty(fresh.path());
        const auto saved = empty.save(setNamed(c.name), PlaySetStore::Mode::New);
        EXPECT_FALSE(saved.ok) << c.label;
        EXPECT_EQ(saved.message, c.message) << c.label;
        EXPECT_FALSE(QFile::exists(empty.file())) << c.label;
    }
    save("Taken");
    const QByteArray before = readBytes(store.file());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto saved = store.save(setNamed(c.name), PlaySetStore::Mode::New);
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.message, c.message);
        // Taken may be renamed to its own name in other capitals, so for the taken cases the
        // rename would succeed and change the file.
        if (!isTaken(c)) {
            const auto renamed = store.rename("Taken", c.name);
            EXPECT_FALSE(renamed.ok);
            EXPECT_EQ(renamed.message, c.message);
        }
        EXPECT_EQ(readBytes(store.file()), before);
    }
}

TEST_F(PlaySetStoreTest, RenameDeleteAndReplace) {
    save("Alpha");
    save("Beta");
    EXPECT_EQ(store.rename("alpha", "Beta").message, "There is already a play set named \"Beta\".");
    ASSERT_TRUE(store.rename("alpha", "ALPHA").ok) << "its own name in other capitals";
    // The set is called ALPHA by now and is still found as Alpha; the new name is kept without its
    // outer blanks.
    ASSERT_TRUE(store.rename("Alpha", "  Gamma ").ok);
    // A rename does not date the set anew: Beta was saved after Alpha and stays first.
    EXPECT_EQ(namesOf(store.list()), QStringList({"Beta", "Gamma"}));
    EXPECT_EQ(store.rename("Alpha", "Delta").message, "There is no play set named \"Alpha\".");
    EXPECT_EQ(store.remove("Alpha").message, "There is no play set named \"Alpha\".");
    EXPECT_EQ(store.markUsed("Alpha").message, "There is no play set named \"Alpha\".");

    PlaySet changed = setNamed("gamma");
    changed.warp = "12";
    // Replace finds the set in other capitals and keeps the spelling it had: saved as gamma, it is
    // listed as Gamma below.
    ASSERT_TRUE(store.save(changed, PlaySetStore::Mode::Replace).ok);
    EXPECT_EQ(namesOf(store.list()), QStringList({"Gamma", "Beta"})) << "replaced, dated now";
    EXPECT_EQ(store.find("Gamma")->warp, "12");
    ASSERT_TRUE(store.save(setNamed("New"), PlaySetStore::Mode::Replace).ok) << "none to replace";
    ASSERT_TRUE(store.remove("beta").ok);
    EXPECT_EQ(namesOf(store.list()), QStringList({"New", "Gamma"}));
}

// Keys of a newer version, a user's comments and sections of other tools outlive every change.
TEST_F(PlaySetStoreTest, WhatTheFileHoldsBesidesOutlivesChanges) {
    const QByteArray other = "[Window]\r\nsort=game\r\n";
    // The two blanks after crt matter: the line has to come back byte for byte, not trimmed.
    writeBytes(store.file(), "; mine\r\n[Set Old]\r\ngame=doom\r\nshader=crt  \r\n" + other);
    save("Another");
    // This set knows nothing of the shader key, so the replacing save has to take that line over
    // from the section in the file.
    PlaySet replaced = setNamed("Old");
    ASSERT_TRUE(store.save(replaced, PlaySetStore::Mode::Replace).ok);
    ASSERT_TRUE(store.rename("Old", "Older").ok);
    // Changed as the manager would change it: read, one box changed, put back.
    PlaySet read = *store.find("Older");
    read.skill = "5";
    ASSERT_TRUE(store.save(read, PlaySetStore::Mode::Replace).ok);
    const QByteArray bytes = readBytes(store.file());
    // Exactly one: a set that was read from the file and is saved again must not add the line
    // beside the one already there.
    EXPECT_EQ(bytes.count("shader=crt"), 1);
    EXPECT_EQ(store.find("Older")->skill, "5");
    // The section is changed where it stands: still right below the comment, although Another was
    // saved before the changes.
    EXPECT_TRUE(bytes.startsWith("; mine\r\n[Set Older]\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nshader=crt  \r\n"));
    EXPECT_TRUE(bytes.contains(other));
    ASSERT_TRUE(store.remove("Older").ok);
    // An unknown key belongs to its set and goes with it, while the section of another tool stays.
    EXPECT_FALSE(readBytes(store.file()).contains("shader"));
    EXPECT_TRUE(readBytes(store.file()).contains(other));
}

TEST_F(PlaySetStoreTest, AFileThatCanNotBeReadIsNeitherListedNorOverwritten) {
    // A folder of that name can not be opened as a file by any user, whereas a file without read
    // permission could still be opened by root.
    ASSERT_TRUE(QDir(dir.path()).mkdir("playsets.ini"));
    QString reason;
    // An empty list also means that there are no sets yet; the reason is what tells a failed read
    // from that.
    EXPECT_TRUE(store.list(&reason).isEmpty());
    EXPECT_TRUE(reason.contains("Cannot read the play sets in")) << reason.toStdString();
    const auto saved = store.save(setNamed("A"), PlaySetStore::Mode::New);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.message.contains(QDir::toNativeSeparators(store.file())))
        << saved.message.toStdString();
    EXPECT_TRUE(QFileInfo(store.file()).isDir());
}

TEST_F(PlaySetStoreTest, AReadOnlyFileIsLeftAsItIs) {
    save("A");
    const QByteArray before = readBytes(store.file());
    // The folder itself stays writable, so writing a new file and renaming it over this one would
    // still be possible. The save has to be refused on account of the file's own permissions.
    ASSERT_TRUE(QFile::setPermissions(store.file(), QFileDevice::ReadOwner));
    const auto saved = store.save(setNamed("B"), PlaySetStore::Mode::New);
    QFile::setPermissions(store.file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message, QDir::toNativeSeparators(store.file()) + " is read-only");
    EXPECT_EQ(readBytes(store.file()), before);
}

// Two launchers saving sets at the same moment: each save reads the file under the lock, so
// neither writes over the other's set.
TEST_F(PlaySetStoreTest, TwoProcessesSavingAtOnceLoseNoSet) {
    constexpr int kEach = 40;
    const std::array<QString, 2> prefixes{"left ", "right "};
    // Each writer is given the folder, the prefix of its names and how many sets to save.
    raceWriters({dir.path(), prefixes[0], QString::number(kEach)},
                {dir.path(), prefixes[1], QString::number(kEach)}, SET_SAVER_PATH);
    const QStringList names = namesOf(store.list());
    // 80 entries here, together with the 80 different names looked for below, leave no room for a
    // set saved twice.
    EXPECT_EQ(names.size(), 2 * kEach);
    const QSet<QString> present(names.begin(), names.end());
    for (const QString& prefix : prefixes)
        for (int i = 0; i < kEach; ++i)
            EXPECT_TRUE(present.contains(prefix + QString::number(i))) << i;
}

TEST_F(PlaySetStoreTest, TheLastRunIsKeptBesideTheSetsAndReplacedByTheNext) {
    EXPECT_FALSE(store.lastRun().has_value());
    save("First");
    PlaySet run = setNamed("Ran");
    run.warp = QStringLiteral("3");
    ASSERT_TRUE(store.recordLastRun(run).ok);
    run.warp = QStringLiteral("5");
    // Recorded under the same name with another warp, so the checks below can tell the second run
    // from the first.
    ASSERT_TRUE(store.recordLastRun(run).ok);
    const auto last = store.lastRun();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->warp, "5");
    EXPECT_EQ(last->name, "Ran") << "a set's run is named as the set";
    // setNamed gives no date, so a valid one shows that recording the run dated it.
    EXPECT_TRUE(last->used.isValid());
    EXPECT_EQ(namesOf(store.list()), QStringList{"First"}) << "the last run is no set";
    EXPECT_EQ(readBytes(store.file()).count("[Last Run]"), 1);
    // A set saved after it leaves it as it is.
    save("Second");
    EXPECT_EQ(store.lastRun()->warp, "5");
}

namespace {

// A set's every field, as the file would hold it alone.
QByteArray fieldsOf(const PlaySet& set) {
    // Comparing two sets as written text covers what the writer puts out for a set without naming
    // the fields one by one. The document holds this one section and no raw text, so nothing
    // around the set can make a difference.
    PlaySetsDocument document;
    document.sections.append({.isSet = true, .set = set, .raw = {}});
    QString reason;
    return writePlaySets(document, &reason).value_or("not writable: " + reason.toUtf8());
}

}  // namespace

// A set looked up by its name is the set the whole file gives for that name, whatever else the
// file holds around it: a second section of the name, a header holding another set's name, a
// line that opens a bracket inside a section, other sections, a byte-order mark, no last line
// break.
TEST_F(PlaySetStoreTest, ASetFoundByNameIsTheSetTheWholeFileGives) {
    // The line [not a header cuts Doom Two short, so file2=c.wad is not one of its files. The name
    // in [Set  doom ] is the first set's again once blanks and capitals are set aside.
    const QByteArray content =
        "\xEF\xBB\xBF; my sets\r\n"
        "[Set Doom]\r\ngame=doom\r\nfile1=a.wad\r\nwarp=1\r\n"
        "[Set Doom Two]\r\ngame=doom2\r\nfile1=b.wad\r\n[not a header\r\nfile2=c.wad\r\n"
        "[Other]\r\nkey=value\r\n"
        "[Set  doom ]\r\ngame=heretic\r\nwarp=9\r\n"
        "[Set Ünter [1]]\r\ngame=hexen\r\nextra=  -nomusic \r\nfile3=z.wad\r\ntick3=0\r\n"
        "[Set Last]\r\ngame=duke3d\r\nfile1=e1l1.map";
    writeBytes(store.file(), content);
    const QList<PlaySet> whole = store.list();
    // Five headers begin with Set, but the second one for doom does not count, which leaves Doom,
    // Doom Two, Ünter [1] and Last.
    ASSERT_EQ(namesOf(whole).size(), 4) << namesOf(whole).join('|').toStdString();
    // Asking in capitals and in small letters also turns Ü into ü, so a comparison that folds
    // ASCII letters alone would miss that set.
    for (const PlaySet& set : whole)
        for (const QString& asked : {set.name, set.name.toUpper(), set.name.toLower()}) {
            const std::optional<PlaySet> found = store.find(asked);
            ASSERT_TRUE(found.has_value()) << asked.toStdString();
            EXPECT_EQ(fieldsOf(*found), fieldsOf(set)) << asked.toStdString();
        }
    EXPECT_EQ(store.find("doom")->game, "doom") << "the first section of a name is the set";
    // A line that opens a bracket begins a section for the reader, and so for the look-up.
    EXPECT_EQ(store.find("Doom Two")->files.size(), 1);
    // Each is absent for a reason of its own: Do and Two are the beginning and the end of real
    // names, Other is a section but no set, the bracket line is no set header, and the last is the
    // empty name.
    for (const char* missing : {"Do", "Other", "not a header", "Two", ""})
        EXPECT_FALSE(store.find(missing).has_value()) << missing;
}

/*
 * Checks that play sets survive the trip from memory to file bytes and back, and that content the
 * reader does not take is still there after a rewrite. A typical test starts from fullSet, wraps
 * it with documentOf, turns it into bytes with written, reads those with readPlaySets and compares
 * through namesIn, firstSet or expectSameSet. Others start from bytes typed by hand, to bring in
 * damage, foreign sections and unknown keys. Writing what was just read must give the same bytes
 * again, so that repeated saves do not drift. The tests work in memory and do not depend on each
 * other's order.
 */
#include "sets/play_sets_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QStringList>

#include "platform/path_text.h"

namespace {

// A refused write is recorded as a failure with its reason, but the test runs on with empty bytes,
// so later checks in the same test may fail as a consequence.
QByteArray written(const PlaySetsDocument& document) {
    QString reason;
    const auto bytes = writePlaySets(document, &reason);
    EXPECT_TRUE(bytes.has_value()) << reason.toStdString();
    return bytes.value_or(QByteArray());
}

// Sections that are not sets are skipped, so an exact comparison with this list also proves that
// no foreign section, duplicate or last run was taken for a set. The order is that of the
// document.
QStringList namesIn(const PlaySetsDocument& document) {
    QStringList names;
    for (const PlaySetsSection& section : document.sections)
        if (section.isSet) names.append(section.set.name);
    return names;
}

// The reference points into the document, which must outlive it. With a temporary document, copy
// the set within the same expression.
const PlaySet& firstSet(const PlaySetsDocument& document) {
    for (const PlaySetsSection& section : document.sections)
        if (section.isSet) return section.set;
    // Static, so that the reference returned after a failure stays valid once the function has
    // ended.
    static const PlaySet none;
    ADD_FAILURE() << "no set read";
    return none;
}

// Path and tick are folded into one text, so one list comparison covers both and the order too: an
// unticked music.wad becomes "music.wad (off)".
QStringList filePaths(const PlaySet& set) {
    QStringList paths;
    for (const SetFile& file : set.files) paths.append(file.path + (file.ticked ? "" : " (off)"));
    return paths;
}

// The numbers differ from one another (skill 4, warp 8, level 2, slot 3), so two keys swapped in
// the reader or writer would show. The files, and the con and grp pair, mix set and clear ticks
// for the same reason. keptLines stays empty.
PlaySet fullSet() {
    PlaySet set;
    set.name = QStringLiteral("Eviternity MAP08");
    set.game = QStringLiteral("doom2");
    set.program = QStringLiteral("/usr/games/crispy-doom -nograbmouse");
    set.programFolder = QStringLiteral("/usr/games");
    set.programDrive = QStringLiteral("/");
    set.dataFile = QStringLiteral("/usr/share/games/doom/freedoom2.wad");
    // The byte E9 opens a three-byte sequence in UTF-8 and nothing follows it here, so this folder
    // can not be decoded as UTF-8 and has to travel as raw bytes.
    set.levelFolder = pathText("/home/me/wads/caf\xe9");
    set.files = {{.path = QStringLiteral("eviternity.zip"), .ticked = true},
                 {.path = QStringLiteral("fix.deh"), .ticked = true},
                 {.path = QStringLiteral("music.wad"), .ticked = false}};
    set.extraWads = QStringLiteral("C:\\MORE.WAD");
    set.con = {.path = QStringLiteral("/games/duke/my.con"), .ticked = true};
    set.grp = {.path = QStringLiteral("/games/duke/my.grp"), .ticked = false};
    set.skill = QStringLiteral("4");
    set.warp = QStringLiteral("8");
    set.level = QStringLiteral("2");
    set.turbo = QStringLiteral("150");
    set.nomonsters = set.fast = set.respawn = set.sound = set.extraParms = set.loadGame = true;
    set.extraText = QStringLiteral("-nomusic -width 640");
    set.loadSlot = QStringLiteral("3");
    set.map = QStringLiteral("MAP08: Dehydration");
    set.complevel = QStringLiteral("11");
    // The 250 milliseconds make a writer that rounds to whole seconds fail the comparison of used.
    set.used = QDateTime::fromString(QStringLiteral("2027-01-04T13:40:00.250Z"), Qt::ISODateWithMs);
    return set;
}

// The lead and each section's raw bytes stay empty: the writer has to build the text from the sets
// alone.
PlaySetsDocument documentOf(const QList<PlaySet>& sets) {
    PlaySetsDocument document;
    for (const PlaySet& set : sets)
        document.sections.append({.isSet = true, .set = set, .raw = {}});
    return document;
}

// Uses EXPECT throughout, so one run reports each field that differs and not just the first. A
// field added to PlaySet needs a line here, or its loss goes unnoticed.
void expectSameSet(const PlaySet& a, const PlaySet& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.game, b.game);
    EXPECT_EQ(a.program, b.program);
    EXPECT_EQ(a.programFolder, b.programFolder);
    EXPECT_EQ(a.programDrive, b.programDrive);
    EXPECT_EQ(a.dataFile, b.dataFile);
    EXPECT_EQ(a.levelFolder, b.levelFolder);
    EXPECT_EQ(filePaths(a), filePaths(b));
    EXPECT_EQ(a.extraWads, b.extraWads);
    EXPECT_EQ(a.con.path, b.con.path);
    EXPECT_EQ(a.con.ticked, b.con.ticked);
    EXPECT_EQ(a.grp.path, b.grp.path);
    EXPECT_EQ(a.grp.ticked, b.grp.ticked);
    EXPECT_EQ(QStringList({a.skill, a.warp, a.level, a.turbo}),
              QStringList({b.skill, b.warp, b.level, b.turbo}));
    EXPECT_EQ(a.nomonsters, b.nomonsters);
    EXPECT_EQ(a.fast, b.fast);
    EXPECT_EQ(a.respawn, b.respawn);
    EXPECT_EQ(a.sound, b.sound);
    EXPECT_EQ(a.extraParms, b.extraParms);
    EXPECT_EQ(a.extraText, b.extraText);
    EXPECT_EQ(a.loadGame, b.loadGame);
    EXPECT_EQ(a.loadSlot, b.loadSlot);
    EXPECT_EQ(a.map, b.map);
    EXPECT_EQ(a.complevel, b.complevel);
    EXPECT_EQ(a.used, b.used);
    // Lines the reader does not understand end up in keptLines. For a set built by fullSet the
    // list must come back empty, so a key the writer knows and the reader does not is caught here.
    EXPECT_EQ(a.keptLines, b.keptLines);
}

}  // namespace

TEST(PlaySetsFile, EveryFieldComesBackAsWritten) {
    const PlaySet set = fullSet();
    const QByteArray bytes = written(documentOf({set}));
    const PlaySetsDocument read = readPlaySets(bytes);
    ASSERT_EQ(namesIn(read), QStringList{set.name});
    expectSameSet(firstSet(read), set);
    // The name's bytes and a folder that is not UTF-8 are in the file as they are.
    EXPECT_TRUE(bytes.startsWith("[Set Eviternity MAP08]\r\n"));
    EXPECT_TRUE(bytes.contains("\r\ndiroflevels=/home/me/wads/caf\xe9\r\n"));
    // A clear tick is written out as 0 beside its file, under the same number, counted from 1: the
    // third file gives file3 and tick3.
    EXPECT_TRUE(bytes.contains("\r\nfile3=music.wad\r\ntick3=0\r\n"));
    EXPECT_EQ(written(read), bytes);
}

TEST(PlaySetsFile, ValuesWithBlanksOrQuotesAtTheirEndsComeBackExactly) {
    // Blanks at the ends would be lost to trimming and quotes to unquoting, so the writer has to
    // protect both. A lone quote, or one at just one end, must not be taken for such protection.
    for (const char* value : {" lead", "trail ", "\t", "\"quoted\"", "'", "\"", "a'", "'a",
                              "in \" side", "\"a\" b \"c\"", "", "  "}) {
        PlaySet set = fullSet();
        // The same value goes through a program, a free text and a numbered file path, in case
        // these are written by different ways.
        set.program = set.extraText = set.files[0].path = QString::fromUtf8(value);
        const PlaySet back = firstSet(readPlaySets(written(documentOf({set}))));
        EXPECT_EQ(back.program, set.program) << "[" << value << "]";
        EXPECT_EQ(back.extraText, set.program) << "[" << value << "]";
        // value(0) gives an empty SetFile when the list is empty, where an index would be out of
        // range.
        EXPECT_EQ(back.files.value(0).path, set.program) << "[" << value << "]";
    }
}

TEST(PlaySetsFile, NamesWithBracketsQuotesAndOtherLettersComeBack) {
    // "a]b" and "[x]" fail if the header is ended at its first closing bracket, and "Set Set"
    // fails if the leading word is stripped more than once.
    for (const char* name : {"a]b", "[x]", "Doom \"II\" 100%", "Ævintýri", "Set Set"}) {
        PlaySet set = fullSet();
        set.name = QString::fromUtf8(name);
        EXPECT_EQ(namesIn(readPlaySets(written(documentOf({set})))), QStringList{set.name}) << name;
    }
}

TEST(PlaySetsFile, WhatThisVersionDoesNotReadIsWrittenBackByteForByte) {
    // The lead is what stands before the first section header: here a byte-order mark, a comment
    // and a key that belongs to no section.
    const QByteArray lead = "\xEF\xBB\xBF; my sets\r\nstray=before any section\r\n";
    const QByteArray otherSection = "[Options]\r\n  Sort = by game  \r\n; kept\r\n\r\n";
    const QByteArray file = lead +
                            "[Set One]\r\n"
                            "game=doom2\r\n"
                            "  future key =  \"value\" with 'quotes'  \r\n"
                            "; the user's note\r\n"
                            "fast=yes\r\n"
                            "no equals sign here\r\n"
                            "file1=a.wad\r\n" +
                            otherSection + "[Set Two]\r\ngame=heretic\r\nlast=\xff\xfe";
    const PlaySetsDocument read = readPlaySets(file);
    ASSERT_EQ(namesIn(read), QStringList({"One", "Two"}));
    EXPECT_EQ(read.lead, lead);
    const PlaySet& one = firstSet(read);
    // The unread tick leaves fast at false, and its line goes to keptLines below, so the user's
    // text is not replaced by a 0.
    EXPECT_FALSE(one.fast) << "a tick that is neither 1 nor 0 is not read";
    // Kept lines hold the bytes between the line breaks, with their outer blanks and quotes, in
    // file order. The game and file1 lines are absent because the reader took them.
    EXPECT_EQ(one.keptLines,
              QByteArrayList({"  future key =  \"value\" with 'quotes'  ", "; the user's note",
                              "fast=yes", "no equals sign here"}));
    const QByteArray out = written(read);
    EXPECT_TRUE(out.startsWith(lead));
    for (const QByteArray& kept : one.keptLines)
        EXPECT_TRUE(out.contains(kept + "\r\n")) << kept.data();
    // The foreign section runs up to the next header, so its trailing blank line belongs to it and
    // must not be dropped or doubled.
    EXPECT_TRUE(out.contains(otherSection + "[Set Two]\r\n"));
    // The input ends without a line break after this line; the writer adds one, so that whatever
    // is later put behind it starts on its own line.
    EXPECT_TRUE(out.contains("\r\nlast=\xff\xfe\r\n"));
    // Written again, nothing moves.
    EXPECT_EQ(written(readPlaySets(out)), out);
}

// A damaged or hand-edited file: read as far as it makes sense, and written back without loss.
TEST(PlaySetsFile, DamagedFilesAreReadAsFarAsTheyGo) {
    struct Case {
        const char* label;
        QByteArray content;
        QStringList names;
        QStringList firstFiles;  // the first set's files, when it has some to check
    };
    // Files follow their numbers and not their place: file7=c.wad before file2=b.wad reads as
    // b.wad, c.wad, with tick7=0 still tied to c.wad. Of a repeated key, or a section name
    // repeated in any case, the first counts. The content with a NUL needs its length given, as a
    // plain literal would end at the NUL; 21 bytes reach to the end of b.wad and leave out the
    // last line break.
    const Case cases[] = {
        {"empty file", "", {}, {}},
        {"a byte-order mark alone", "\xEF\xBB\xBF", {}, {}},
        {"keys with their section header lost", "game=doom2\nfile1=a.wad\n", {}, {}},
        {"a header without its bracket, cut short",
         "[Set Cut\nfile1=a.wad\nfile2=b.w",
         {"Cut"},
         {"a.wad", "b.w"}},
        {"a line cut before its equals sign", "[Set A]\nfile1=a.wad\ntick", {"A"}, {"a.wad"}},
        {"a second section of a name",
         "[Set A]\nfile1=a.wad\n[set a]\nfile1=b.wad\n",
         {"A"},
         {"a.wad"}},
        {"a key given twice",
         "[Set A]\nfile1=a.wad\nfile1=b.wad\ngame=doom\ngame=hexen\n",
         {"A"},
         {"a.wad"}},
        {"numbers out of order, with gaps",
         "[Set A]\nfile7=c.wad\nfile2=b.wad\ntick7=0\n",
         {"A"},
         {"b.wad", "c.wad (off)"}},
        {"a tick without its file", "[Set A]\ntick4=0\nfile1=a.wad\n", {"A"}, {"a.wad"}},
        {"odd numbers",
         "[Set A]\nfile0=z.wad\nfile01=y.wad\nfile-1=x\nfile99999999999=w\n",
         {"A"},
         {}},
        {"names that are no set's", "[Set]\n[Set   ]\n[Setup]\n[]\n[ Set B ]\n", {"B"}, {}},
        {"paths that are not UTF-8",
         "[Set \xe9t\xe9]\ndiroflevels=/w/\xff\nfile1=caf\xe9.wad\n",
         {pathText("\xe9t\xe9")},
         {pathText("caf\xe9.wad")}},
        {"line ends of every kind",
         "[Set A]\rfile1=a.wad\r\nfile2=b.wad\n[Set B]\r",
         {"A", "B"},
         {"a.wad", "b.wad"}},
        {"a NUL inside", QByteArray("[Set A]\nfile1=a\0b.wad\n", 21), {"A"}, {}},
        {"a bad date", "[Set A]\nused=yesterday\n", {"A"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const PlaySetsDocument read = readPlaySets(c.content);
        EXPECT_EQ(namesIn(read), c.names);
        // An empty list means that the row does not check files, not that the set must have none.
        if (!c.firstFiles.isEmpty()) {
            EXPECT_EQ(filePaths(firstSet(read)), c.firstFiles);
        }
        // Nothing lost: every line that is not blank is still in the file (keys of sets the
        // reader took are written as it writes them), and the next read is the same.
        const QByteArray out = written(read);
        const PlaySetsDocument again = readPlaySets(out);
        EXPECT_EQ(namesIn(again), c.names);
        EXPECT_EQ(written(again), out);
        // Works on a copy, as replace changes its object. Turning CR into LF splits a CRLF into
        // two breaks, and the empty line between them is skipped below.
        for (const QByteArray& line : QByteArray(c.content).replace('\r', '\n').split('\n')) {
            if (line.trimmed().isEmpty() || line.startsWith('[') || line.startsWith("\xEF\xBB\xBF"))
                continue;
            // The files are numbered afresh from 1: their values stay.
            const QByteArray value = line.mid(line.indexOf('=') + 1);
            // With file7=c.wad renumbered to file2=c.wad the whole line is gone, but "=c.wad" is
            // found. Without an equals sign indexOf gives -1, so the value is the entire line.
            EXPECT_TRUE(out.contains(line) || out.contains('=' + value.trimmed())) << line.data();
        }
    }
}

// The second section differs from the first in case alone. It is no set of its own, yet it goes
// back as raw bytes. The bare LF after the header shows that the file's own line ends are
// followed, where sets made in memory get CRLF.
TEST(PlaySetsFile, DuplicateSectionsAndTheLeadAreKept) {
    const QByteArray file = "; top\n[Set A]\nfile1=a.wad\n\n[SET a]\nfile1=b.wad\n";
    const QByteArray out = written(readPlaySets(file));
    EXPECT_TRUE(out.startsWith("; top\n[Set A]\n"));
    EXPECT_TRUE(out.endsWith("[SET a]\nfile1=b.wad\n"));
}

TEST(PlaySetsFile, ASetThatCanNotBeKeptWritesNothing) {
    // Each row spoils one field of a good set and names a piece of the reason expected. The files
    // count from 1 in that text, so files[1] is reported as file2. A lone surrogate such as D800
    // has no valid encoding, hence no bytes to write.
    const struct {
        const char* label;
        void (*spoil)(PlaySet&);
        const char* said;
    } cases[] = {
        {"a line break in a path", [](PlaySet& s) { s.files[1].path = "a\nb.wad"; },
         "its file2 holds a line break"},
        {"a carriage return in the name", [](PlaySet& s) { s.name = "a\rb"; },
         "its name holds a line break"},
        {"text that is no path", [](PlaySet& s) { s.dataFile = QString(QChar(0xD800)); },
         "its iwad"},
    };
    for (const auto& c : cases) {
        PlaySet set = fullSet();
        c.spoil(set);
        QString reason;
        // The good set in front does not get written either: one set that can not be kept refuses
        // the whole document, so a caller is never handed a partial file.
        EXPECT_FALSE(writePlaySets(documentOf({fullSet(), set}), &reason).has_value()) << c.label;
        EXPECT_TRUE(reason.contains(QString::fromLatin1(c.said))) << reason.toStdString();
    }
}

TEST(PlaySetsFile, TenThousandSetsAreAllRead) {
    QList<PlaySet> sets;
    for (int i = 0; i < 10000; ++i) {
        PlaySet set = fullSet();
        set.name = QStringLiteral("Set number %1").arg(i);
        // The remainder makes set i and set i + 5000 share a moment, which puts the order among
        // equal times to the test.
        set.used = set.used.addSecs(i % 5000);  // pairs at the same moment
        sets.append(set);
    }
    const PlaySetsDocument read = readPlaySets(written(documentOf(sets)));
    ASSERT_EQ(namesIn(read).size(), 10000);
    expectSameSet(read.sections.last().set, sets.last());
    const QList<PlaySet> newest = setsNewestFirst(read);
    ASSERT_EQ(newest.size(), 10000);
    // The latest moment is that of 4999 and 9999; the one added last comes first.
    EXPECT_EQ(newest[0].name, "Set number 9999");
    EXPECT_EQ(newest[1].name, "Set number 4999");
    // Sets 0 and 5000 share the earliest moment; the later added 5000 goes first, which leaves 0
    // at the very end.
    EXPECT_EQ(newest.last().name, "Set number 0");
}

TEST(PlaySetsFile, NewestFirstPutsUndatedSetsLast) {
    PlaySet old = fullSet(), fresh = fullSet(), undated = fullSet(), alsoUndated = fullSet();
    old.name = "old";
    fresh.name = "fresh";
    fresh.used = old.used.addSecs(60);
    undated.name = "undated";
    // An empty QDateTime is invalid, as for a set that has no date in the file.
    undated.used = {};
    alsoUndated.name = "also undated";
    alsoUndated.used = {};
    QStringList order;
    for (const PlaySet& s : setsNewestFirst(documentOf({undated, old, alsoUndated, fresh})))
        order.append(s.name);
    // The two undated sets come out in reverse of the order they were added, the same rule as for
    // equal dates.
    EXPECT_EQ(order, QStringList({"fresh", "old", "also undated", "undated"}));
}

TEST(PlaySetsFile, SetsAreFoundByNameWithoutRegardToCase) {
    PlaySet a = fullSet(), b = fullSet();
    a.name = "Ævintýri";
    b.name = "Doom";
    const PlaySetsDocument document = documentOf({a, b});
    // The capital and small Æ match, so the comparison must fold case beyond ASCII. The result is
    // an index into the document's sections.
    EXPECT_EQ(findSet(document, "ævintýri"), 0);
    EXPECT_EQ(findSet(document, "DOOM"), 1);
    // Blanks count: the name is not trimmed before the search, and -1 says that nothing matched.
    EXPECT_EQ(findSet(document, "Doom "), -1);
}

// The last run is kept beside the sets with the same keys, and is no set.
TEST(PlaySetsFile, TheLastRunIsReadApartFromTheSets) {
    // The empty name stands for a run that came from no set, where the set key is left out. The
    // other name equals that of the stored set, to show that the two are not confused.
    for (const QString& name : {QString(), fullSet().name}) {
        PlaySet run = fullSet();
        run.name = name;
        PlaySetsDocument document = documentOf({fullSet()});
        putLastRun(document, run);
        const QByteArray bytes = written(document);
        const QByteArray header =
            name.isEmpty() ? "\r\n[Last Run]\r\ngame=doom2\r\n"
                           : "\r\n[Last Run]\r\nset=" + name.toUtf8() + "\r\ngame=doom2\r\n";
        EXPECT_TRUE(bytes.contains(header)) << bytes.data();

        const PlaySetsDocument read = readPlaySets(bytes);
        EXPECT_EQ(namesIn(read), QStringList{fullSet().name});
        EXPECT_EQ(setsNewestFirst(read).size(), 1);
        EXPECT_EQ(findSet(read, fullSet().name), 0) << "the set, not the run of it";
        const qsizetype at = findLastRun(read);
        // Stops the test here, since a negative result would index outside the sections below.
        ASSERT_GE(at, 0);
        // The section of the last run carries a filled set although isSet is false for it, which
        // is why the other lookups pass it by.
        expectSameSet(read.sections[at].set, run);
        EXPECT_EQ(written(read), bytes);
    }
}

TEST(PlaySetsFile, ANewLastRunReplacesTheOldOneAndKeepsTheFilesOtherBytes) {
    const QByteArray before = "; mine\r\n[Window]\r\nwidth=640\r\n\r\n";
    const QByteArray after = "[Options]\r\n  odd = kept  \r\n";
    // The odd case and blanks in the first header still make it the last run. The later [Last Run]
    // is a duplicate and is treated as foreign content.
    const QByteArray file = before +
                            "[ last RUN ]\r\n"
                            "game=heretic\r\n"
                            "future=kept too\r\n"
                            "\r\n" +
                            after + "[Last Run]\r\ngame=hexen\r\n[Set One]\r\ngame=doom2\r\n";
    PlaySetsDocument read = readPlaySets(file);
    const qsizetype at = findLastRun(read);
    ASSERT_GE(at, 0);
    EXPECT_EQ(read.sections[at].set.game, "heretic") << "the first [Last Run] is the one read";

    PlaySet run = fullSet();
    // The run brings no kept lines, so the line future=kept too can come only from the section
    // being replaced: known keys are overwritten, unknown ones carried over.
    putLastRun(read, run);
    const QByteArray out = written(read);
    EXPECT_TRUE(out.startsWith(before)) << out.data();
    EXPECT_TRUE(out.contains("\r\n[Last Run]\r\nset=Eviternity MAP08\r\ngame=doom2\r\n"));
    EXPECT_TRUE(out.contains("\r\nfuture=kept too\r\n"));
    // The text is compared as one block, so this also shows that the new run took the old one's
    // place in the file and was not added at the end.
    EXPECT_TRUE(out.contains(after + "[Last Run]\r\ngame=hexen\r\n[Set One]\r\n"))
        << "a second one is kept";
    EXPECT_FALSE(out.contains("heretic"));
    const PlaySetsDocument again = readPlaySets(out);
    EXPECT_EQ(again.sections[findLastRun(again)].set.name, fullSet().name);
    EXPECT_EQ(namesIn(again), QStringList{"One"});
    EXPECT_EQ(written(again), out);
}

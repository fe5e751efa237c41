/*
 * Checks the text form of a save move's journal: journalBytes writes it and readJournal reads it
 * back. Both return false with a reason on failure and leave the caller's output as it was. The
 * tests start from one sample, which they write and read back, compare with the exact text, damage
 * piece by piece, or give a path that can't be written.
 */
#include "saves/save_journal.h"

#include <gtest/gtest.h>

#include "platform/path_text.h"
#include "support/qstring_print.h"

namespace {

// The values are picked to strain the escaping: a percent sign, blanks, a line break, a tab, and a
// file name with a byte that is not valid UTF-8.
SaveJournal sample() {
    return {.phase = SaveJournal::Phase::Out,
            .place = "/games/Doom II",
            .setFolder = "/home/me/.local/share/tarvolin/saves/100%25 a\nb",
            .heldFolder = "/home/me/.local/share/tarvolin/saves/.moving/0123",
            .patterns = {"doomsav*.dsg", "hexn data/*.hxs"},
            .steps = {{"/games/Doom II/DOOMSAV0.DSG", "/held/DOOMSAV0.DSG"},
                      {pathText("/games/caf\xe9/GAME0.SAV"), "/held/a b\tc"}},
            .next = 1};
}

TEST(SaveJournal, EveryFieldComesBackExactly) {
    for (const SaveJournal::Phase phase :
         {SaveJournal::Phase::In, SaveJournal::Phase::Running, SaveJournal::Phase::Out}) {
        // Eleven lines come from this sample: the heading, phase, place, set, held, two patterns,
        // next, two moves and the end.
        SaveJournal journal = sample();
        journal.phase = phase;
        QByteArray bytes;
        QString reason;
        ASSERT_TRUE(journalBytes(journal, &bytes, &reason)) << reason.toStdString();
        // One line per value: the breaks and blanks in the paths are escaped.
        EXPECT_EQ(bytes.count('\n'), 11) << bytes.toStdString();
        SaveJournal read;
        ASSERT_TRUE(readJournal(bytes, &read, &reason)) << reason.toStdString();
        EXPECT_EQ(read, journal);
    }
}

TEST(SaveJournal, TheFormatIsAsDocumented) {
    SaveJournal journal = sample();
    // Cut to one step and one pattern to keep the expected text short. The "%25" in the set's
    // folder is written as "%2525", and blanks become "%20", so the one bare blank in a move line
    // separates its two paths.
    journal.steps.resize(1);
    journal.patterns.resize(1);
    QByteArray bytes;
    QString reason;
    ASSERT_TRUE(journalBytes(journal, &bytes, &reason));
    EXPECT_EQ(bytes,
              "tarvolin save move 1\nphase=out\nplace=/games/Doom%20II\n"
              "set=/home/me/.local/share/tarvolin/saves/100%2525%20a%0Ab\n"
              "held=/home/me/.local/share/tarvolin/saves/.moving/0123\npattern=doomsav*.dsg\n"
              "next=1\nmove=/games/Doom%20II/DOOMSAV0.DSG /held/DOOMSAV0.DSG\nend\n");
}

TEST(SaveJournal, WhatIsNoWholeJournalIsNotRead) {
    QByteArray whole;
    QString reason;
    ASSERT_TRUE(journalBytes(sample(), &whole, &reason));
    // Each entry spoils one thing in a whole journal. The first 20 bytes are just the heading
    // without its line break, and next=3 lies beyond the two steps. The copies are needed because
    // replace() changes the array it is called on.
    const QByteArray bad[] = {
        "",
        whole.left(whole.size() - 1),  // cut before the last line break
        whole.left(whole.indexOf("end")),
        whole.left(20),
        QByteArray(whole).replace("move 1", "move 2"),
        QByteArray(whole).replace("phase=out", "phase=sideways"),
        QByteArray(whole).replace("next=1", "next=3"),
        QByteArray(whole).replace("next=1", "next=-1"),
        QByteArray(whole).replace("next=1", "next=x"),
        QByteArray(whole).replace("next=1\n", ""),
        QByteArray(whole).replace("phase=out\n", ""),
        QByteArray(whole).replace("place=", "plaice="),
        QByteArray(whole).replace(" /held/DOOMSAV0.DSG", ""),
        QByteArray(whole).replace("held=/home/me/.local/share/tarvolin/saves/.moving/0123",
                                  "held="),
        QByteArray(whole).replace("pattern=", "pattern"),
    };
    for (const QByteArray& bytes : bad) {
        SaveJournal read = sample();
        // A marker that would be overwritten if a journal were filled in before it had been read
        // to the end.
        read.place = "untouched";
        EXPECT_FALSE(readJournal(bytes, &read, &reason)) << bytes.toStdString();
        EXPECT_EQ(read.place, "untouched");
        EXPECT_FALSE(reason.isEmpty());
    }
}

TEST(SaveJournal, APathNoDiskCanHoldIsRefused) {
    SaveJournal journal = sample();
    // A path handed to the system ends at its first zero, so this one could not be stored under
    // its full name.
    journal.steps[0].to = QString("/held/") + QChar(0) + "x";
    QByteArray bytes = "before";
    QString reason;
    EXPECT_FALSE(journalBytes(journal, &bytes, &reason));
    EXPECT_EQ(bytes, "before");
    EXPECT_FALSE(reason.isEmpty());
}

}  // namespace

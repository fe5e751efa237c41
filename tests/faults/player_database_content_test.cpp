// A player database whose bytes are not what the launcher writes: zero bytes and names that
// are not text in the system code page. Whatever is listed can be picked and saved again, and
// a save changes no byte but those of the records it writes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "multiplayer/player_database_fixture.h"

namespace {

// A record of the given name field (20 bytes as they stand) and a nick, blank filled.
QByteArray record(const QByteArray& name, const QByteArray& nick, char spare = 'S') {
    QByteArray r = name + QByteArray(20 - name.size(), ' ');
    r += nick + QByteArray(10 - nick.size(), ' ');
    r += "IPX       42Deathmatch";
    r += spare;
    r += QByteArray(10, ' ');
    EXPECT_EQ(r.size(), 63);
    return r;
}

using PlayerDatabaseContentTest = PlayerDatabaseTest;

struct OddName {
    const char* what;
    QByteArray field;  // the 20 bytes of the stored name
};

const OddName kOddNames[] = {
    {"zero bytes", QByteArray(20, '\0')},
    {"Windows code page", QByteArray("J\xfcrgen") + QByteArray(14, ' ')},
    {"no text at all", QByteArray("\xff\xfe\xc3 Bob") + QByteArray(13, ' ')},
    {"a cut character", QByteArray("ABCDEFGHIJKLMNOPQRS\xc3")},
};

TEST_F(PlayerDatabaseContentTest, AnOddNameIsRecalledAndRewrittenInPlace) {
    for (const OddName& c : kOddNames) {
        SCOPED_TRACE(c.what);
        const QByteArray before =
            record("Bob", "bobby") + record(c.field, "odd", 'T') + record("Alice", "al") + "frag";
        writeFile(dbPath(), before);
        load();
        ASSERT_EQ(form->cboname->count(), 3);

        pick(1);
        EXPECT_EQ(form->txtnick->text(), "odd") << "the listed name finds its record";
        form->txtnick->setText("changed");
        form->btnsavem->click();

        const QByteArray after = db();
        EXPECT_EQ(after.size(), before.size()) << "rewritten, not appended";
        EXPECT_EQ(after.left(63), before.left(63));
        EXPECT_EQ(after.mid(63, 20), c.field) << "the record keeps its own name";
        EXPECT_EQ(after.mid(83, 10), QByteArray("changed   "));
        EXPECT_EQ(after[63 + 52], 'T') << "the spare byte stays";
        EXPECT_EQ(after.mid(126, 67), before.mid(126));
        EXPECT_EQ(form->cboname->count(), 3);
        EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n').toStdString();
        form.reset();
    }
}

TEST_F(PlayerDatabaseContentTest, AfterAnOddRecordANewNameIsAppendedAndTheRestKept) {
    for (const OddName& c : kOddNames) {
        SCOPED_TRACE(c.what);
        const QByteArray before = record(c.field, "odd") + record("Bob", "bobby");
        writeFile(dbPath(), before);
        load();
        form->cboname->setEditText("Dave");
        form->txtnick->setText("dd");
        form->btnsavem->click();

        const QByteArray after = db();
        EXPECT_EQ(after.size(), 3 * 63);
        EXPECT_EQ(after.left(126), before);
        EXPECT_EQ(after.mid(126, 22), QByteArray("Dave                dd"));
        EXPECT_EQ(names().size(), 3);
        EXPECT_EQ(names().front(), "Dave");
        EXPECT_TRUE(host.messages.empty());

        // Bob is still found behind the odd record.
        pick(2);
        EXPECT_EQ(form->txtnick->text(), "bobby");
        form.reset();
    }
}

}  // namespace

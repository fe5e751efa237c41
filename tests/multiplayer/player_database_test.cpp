/*
 * Runs the window against real database files and checks the bytes on disk, the name list, the
 * seven fields and the messages shown. A test prepares the file, calls load(), acts through
 * fill(), pick() or a click on the save button, and compares the file with bytes built by Rec. The
 * later tests put a folder, a link, a pipe, a size limit or a write protection in the way, and
 * check that the trouble is told and that neither file nor list is left half changed.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>

#include "multiplayer/player_database_fixture.h"

namespace {

// A text field as it lies on disk: the bytes, then blanks up to the width.
QByteArray pad(const QByteArray& text, int width) {
    // The text must fit its width: a longer one comes out uncut, and the size check in
    // Rec::bytes() then fails.
    return text + QByteArray(width - text.size(), ' ');
}

// Builds the expected record without the production encoder, so an error there cannot hide in both
// sides of a comparison. The spare byte lies at offset 52 (20 + 10 + 10 + 1 + 1 + 10) and the
// phone number starts at 53.
struct Rec {
    QByteArray name, nick, connection, nodes, com, play;
    char spare;
    QByteArray phone;

    QByteArray bytes() const {
        QByteArray r = pad(name, 20) + pad(nick, 10) + pad(connection, 10) + pad(nodes, 1) +
                       pad(com, 1) + pad(play, 10);
        r += spare;
        r += pad(phone, 10);
        EXPECT_EQ(r.size(), 63);
        return r;
    }
};

// The three spare bytes differ, so a save that resets or mixes them up is noticed.
const Rec kBob{"Bob", "bobby", "IPX", "4", "1", "Deathmatch", 'S', ""};
const Rec kAlice{"Alice", "al", "Dial", "2", "3", "Co-Op", '\0', "5551234"};
const Rec kCarl{"Carl", "cc", "Already", "2", "2", "Altdeath", '\x01', ""};

// While it lives, no file of this process can be written past the given size: a write there
// fails the way it does on a full disk, even for the superuser.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write
        // returns an error that the code under test can handle.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Lowering just the soft limit lets the destructor raise it again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler, so the signal stays ignored for as long as the
        // limit is in force.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(PlayerDatabaseTest, FirstStartCreatesAnEmptyDatabase) {
    load();
    EXPECT_TRUE(QFile::exists(dbPath()));
    EXPECT_EQ(db().size(), 0);
    EXPECT_EQ(form->cboname->count(), 0);
    EXPECT_EQ(form->cboname->currentText(), "SelectName");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PlayerDatabaseTest, StartUpListsTheNamesOfWholeRecordsInFileOrder) {
    struct Case {
        const char* what;
        QByteArray file;
        QStringList names;
    };
    // A name of zero bytes is not an empty name: it is listed as 20 zero characters, because just
    // the blanks at the end are dropped.
    const QByteArray zeros(63, '\0');
    const QByteArray bad = pad("\xff\xfe\xc3", 20) + QByteArray(43, ' ');
    const Case cases[] = {
        {"empty file", {}, {}},
        {"fragment only", QByteArray(40, 'x'), {}},
        {"records", kBob.bytes() + kAlice.bytes() + kCarl.bytes(), {"Bob", "Alice", "Carl"}},
        {"odd length", kBob.bytes() + kAlice.bytes() + "Frag", {"Bob", "Alice"}},
        {"zero bytes", zeros + kBob.bytes(), {QString(20, QChar(0)), "Bob"}},
        {"no text", bad + kBob.bytes(), {QString::fromLocal8Bit("\xff\xfe\xc3"), "Bob"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeDb(c.file);
        load();
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(form->cboname->currentText(), "SelectName");
        // Listing must not repair or trim the file, even when it ends in a fragment.
        EXPECT_EQ(db(), c.file);
        EXPECT_TRUE(host.messages.empty());
        // The window is dropped here so that the next case starts up anew with its own file.
        form.reset();
    }
}

TEST_F(PlayerDatabaseTest, PickingANameShowsItsLastProfileWithoutFillBlanks) {
    const Rec laterBob{"Bob", "b2", "Dial", "3", "4", "Co-Op", '\0', "5559876"};
    writeDb(kBob.bytes() + kAlice.bytes() + laterBob.bytes());
    load();
    // Typing a name recalls nothing; only a pick does.
    form->cboname->setEditText("Alice");
    EXPECT_EQ(form->txtnick->text(), "");

    pick(1);
    EXPECT_EQ(shown(), QStringList({"Alice", "al", "Dial", "2", "3", "Co-Op", "5551234"}));
    // Row 0 stands for the first record, yet the values of the third appear: a pick looks up the
    // name, and the last record with that name wins.
    pick(0);
    EXPECT_EQ(shown(), QStringList({"Bob", "b2", "Dial", "3", "4", "Co-Op", "5559876"}));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PlayerDatabaseTest, SavingAStoredNameRewritesOnlyItsRecords) {
    const Rec otherBob{"Bob", "b2", "Dial", "3", "4", "Co-Op", 'T', "5559876"};
    const QByteArray before = kBob.bytes() + kAlice.bytes() + otherBob.bytes() + kCarl.bytes();
    writeDb(before);
    load();
    pick(0);
    fill("Bob", "newnick", "Answer", "7", "2", "Altdeath", "123");
    form->btnsavem->click();

    // The spare byte 'S' comes from the first Bob on disk, since the window has no field for it.
    const Rec saved{"Bob", "newnick", "Answer", "7", "2", "Altdeath", 'S', "123"};
    Rec savedOther = saved;
    savedOther.spare = 'T';  // each rewritten record keeps its own spare byte
    const QByteArray after = db();
    ASSERT_EQ(after.size(), before.size());
    // Records start at multiples of 63. The two Bobs at 0 and 126 are rewritten, while Alice at 63
    // and Carl at 189 keep their bytes.
    EXPECT_EQ(after.mid(0, 63), saved.bytes());
    EXPECT_EQ(after.mid(63, 63), before.mid(63, 63));
    EXPECT_EQ(after.mid(126, 63), savedOther.bytes());
    EXPECT_EQ(after.mid(189), before.mid(189));
    EXPECT_EQ(names(), QStringList({"Bob", "Alice", "Bob", "Carl"}));
    // The file holds four records, so 5 is the number the next appended one would get.
    EXPECT_EQ(form->state.counter, 5);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PlayerDatabaseTest, ANameTypedAgainUpdatesItsRecordInsteadOfAddingOne) {
    writeDb(kBob.bytes() + kAlice.bytes());
    load();
    // No pick comes first, so the save has to find the record by the typed name alone. The empty
    // phone number must also blank out the stored one.
    fill("Alice", "al", "IPX", "8", "1", "Deathmatch", "");
    form->btnsavem->click();
    const Rec updated{"Alice", "al", "IPX", "8", "1", "Deathmatch", '\0', ""};
    EXPECT_EQ(db(), kBob.bytes() + updated.bytes());
    EXPECT_EQ(form->cboname->count(), 2);
}

TEST_F(PlayerDatabaseTest, ANewNameIsAppendedListedFirstAndRecalledAtOnce) {
    writeDb(kBob.bytes() + kAlice.bytes());
    load();
    pick(1);
    fill("Dave", "dd", "Already", "2", "3", "Co-Op", "");
    form->btnsavem->click();
    EXPECT_EQ(db(), (kBob.bytes() + kAlice.bytes() +
                     Rec{"Dave", "dd", "Already", "2", "3", "Co-Op", '\0', ""}.bytes()));
    // The new name comes first in the list although its record is the last in the file, so from
    // here on rows and record numbers no longer agree.
    EXPECT_EQ(names(), QStringList({"Dave", "Bob", "Alice"}));
    EXPECT_EQ(form->cboname->currentText(), "Dave");
    // Two records were stored before, so 3 is the number the new record itself received.
    EXPECT_EQ(form->state.counter, 3);

    // Other values are put in every field first, so the ones shown after the pick must have been
    // read back from the file.
    fill("Bob", "x", "x", "x", "x", "x", "x");
    pick(0);
    EXPECT_EQ(shown(), QStringList({"Dave", "dd", "Already", "2", "3", "Co-Op", ""}));
}

TEST_F(PlayerDatabaseTest, TheStartUpTextIsANameLikeAnyOther) {
    load();
    form->btnsavem->click();
    EXPECT_EQ(db(), (Rec{"SelectName", "", "", "", "", "", '\0', ""}.bytes()));
    EXPECT_EQ(names(), QStringList({"SelectName"}));
}

TEST_F(PlayerDatabaseTest, AnAppendWritesOverAShortFragmentAndSkipsALongOne) {
    const QByteArray two = kBob.bytes() + kAlice.bytes();
    const QByteArray carl = Rec{"Carl", "", "IPX", "2", "", "", '\0', ""}.bytes();
    struct Case {
        int fragment;
        QByteArray expected;
    };
    // The append position is the file length rounded to whole records. With 31 extra bytes, 157 /
    // 63 is about 2.49 and rounds to 2, so the new record starts at 126 and covers the fragment.
    // With 32, 158 / 63 is about 2.51 and rounds to 3, so it starts at 189 and the 31 bytes
    // between are zeros.
    const Case cases[] = {
        {0, two + carl},
        {10, two + carl},  // record 3, over the fragment
        {31, two + carl},
        {32, two + QByteArray(32, 'f') + QByteArray(31, '\0') + carl},  // record 4
        {40, two + QByteArray(40, 'f') + QByteArray(23, '\0') + carl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        writeDb(two + QByteArray(c.fragment, 'f'));
        load();
        fill("Carl", "", "IPX", "2", "", "", "");
        form->btnsavem->click();
        EXPECT_EQ(db(), c.expected);
        EXPECT_EQ(names(), QStringList({"Carl", "Bob", "Alice"}));
        form.reset();
    }
}

TEST_F(PlayerDatabaseTest, LongTextsAreCutToTheirFields) {
    load();
    const QString longName = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    fill(longName, "nicknamelonger", "Already!!!!!", "10", "12", "Deathmatch2", "555123456789");
    form->btnsavem->click();
    // Nodes "10" and com "12" both end up as "1", since those fields are one byte wide.
    EXPECT_EQ(db(), (Rec{"ABCDEFGHIJKLMNOPQRST", "nicknamelo", "Already!!!", "1", "1", "Deathmatch",
                         '\0', "5551234567"}
                         .bytes()));
    // The list shows the name as typed; its stored form still finds the record.
    EXPECT_EQ(names(), QStringList({longName}));
    // The fields are emptied before the pick. The 25 letters in the list differ from the 20 stored
    // ones, so the lookup must cut the name the same way the save did.
    fill(longName, "", "", "", "", "", "");
    pick(0);
    EXPECT_EQ(shown(), QStringList({"ABCDEFGHIJKLMNOPQRST", "nicknamelo", "Already!!!", "1", "1",
                                    "Deathmatch", "5551234567"}));

    const QString accented = QString::fromUtf8("J\xc3\xbcrgen M\xc3\xbcller-Lor\xc3\xbcnd");
    fill(accented, "", "IPX", "2", "1", "Co-Op", "");
    form->btnsavem->click();
    // The width counts bytes, not characters. The text up to "Lor" takes 19 bytes and the next
    // letter needs two, so it is left out whole and a blank fills byte 20.
    EXPECT_EQ(db().mid(63, 20), QByteArray("J\xc3\xbcrgen M\xc3\xbcller-Lor "));
    EXPECT_EQ(db().size(), 126);
}

// Adds the check shared by the tests in which the database cannot be opened or written.
class PlayerDatabaseFaults : public PlayerDatabaseTest {
  protected:
    void expectOneMessageNamingTheFile() {
        // A failed ASSERT leaves just this helper, not the calling test, but it keeps messages[0]
        // from being read when the list is empty.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_TRUE(host.messages[0].text.contains(dbPath()))
            << host.messages[0].text.toStdString();
        EXPECT_EQ(host.messages[0].title, "Tarvolin");
        // Clearing lets the next call count just the messages that came after this one.
        host.messages.clear();
    }
};

TEST_F(PlayerDatabaseFaults, AFolderInThePlaceOfTheFileIsReportedEachTime) {
    ASSERT_TRUE(QDir().mkdir(dbPath()));
    load();
    expectOneMessageNamingTheFile();
    EXPECT_EQ(form->cboname->count(), 0);
    EXPECT_EQ(form->cboname->currentText(), "SelectName");

    // Bob is put in the list by hand, so the two saves below try both a listed name and a new one.
    // Neither may change the list.
    form->cboname->addItem("Bob");
    fill("Bob", "n", "IPX", "2", "1", "Co-Op", "");
    form->btnsavem->click();
    expectOneMessageNamingTheFile();
    EXPECT_EQ(names(), QStringList({"Bob"}));
    fill("Carl", "n", "IPX", "2", "1", "Co-Op", "");
    form->btnsavem->click();
    expectOneMessageNamingTheFile();
    EXPECT_EQ(names(), QStringList({"Bob"}));

    pick(0);
    expectOneMessageNamingTheFile();
    // The failed recall changes the name alone; the other fields keep what was typed for Carl.
    EXPECT_EQ(shown(), QStringList({"Bob", "n", "IPX", "2", "1", "Co-Op", ""}));
    EXPECT_TRUE(QFileInfo(dbPath()).isDir());

    // Once the folder is gone, a save works again and lists its name first.
    ASSERT_TRUE(QDir().rmdir(dbPath()));
    fill("Carl", "n", "IPX", "2", "1", "Co-Op", "");
    form->btnsavem->click();
    EXPECT_TRUE(host.messages.empty());
    // Bob stays in the list although the new file holds no record of him.
    EXPECT_EQ(names(), QStringList({"Carl", "Bob"}));
    EXPECT_EQ(db(), (Rec{"Carl", "n", "IPX", "2", "1", "Co-Op", '\0', ""}.bytes()));
}

// A database kept elsewhere and linked beside the program is changed where it lives; a link
// whose file is gone is told about and never turned into a file of its own.
TEST_F(PlayerDatabaseFaults, ALinkedDatabaseIsChangedThroughItsLinkAndALinkToNothingIsTold) {
    // The real file lies in a folder of its own, so a save that wrote beside the program instead
    // would be noticed.
    QTemporaryDir synced;
    ASSERT_TRUE(synced.isValid());
    const QString real = synced.filePath("players.ddb");
    writeBytes(real, kBob.bytes());
    ASSERT_TRUE(QFile::link(real, dbPath()));
    load();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(names(), QStringList({"Bob"}));
    fill("Carl", "cc", "Already", "2", "2", "Altdeath", "");
    form->btnsavem->click();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(
        readBytes(real),
        kBob.bytes() + (Rec{"Carl", "cc", "Already", "2", "2", "Altdeath", '\0', ""}.bytes()));
    // A save that replaced the file by a new one under the same name would have turned the link
    // into a plain file.
    EXPECT_TRUE(QFileInfo(dbPath()).isSymbolicLink());

    form.reset();
    ASSERT_TRUE(QFile::remove(real));
    load();
    expectOneMessageNamingTheFile();
    fill("Dave", "", "IPX", "2", "1", "Co-Op", "");
    form->btnsavem->click();
    ASSERT_EQ(host.messages.size(), 1u);
    // At start the message names the link; after a save it names the file the link points to,
    // which is the one that is gone.
    EXPECT_TRUE(host.messages[0].text.contains(real)) << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.messages[0].text.contains("does not exist"));
    EXPECT_FALSE(QFileInfo::exists(real));
    EXPECT_TRUE(QFileInfo(dbPath()).isSymbolicLink());
}

TEST_F(PlayerDatabaseFaults, APipeInThePlaceOfTheFileIsNotWaitedOn) {
    // Opening a pipe normally blocks until the other end is opened too. Nobody does that here, so
    // a plain open would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(dbPath()).constData(), 0644), 0);
    load();
    expectOneMessageNamingTheFile();
    form->btnsavem->click();
    expectOneMessageNamingTheFile();
    EXPECT_EQ(form->cboname->count(), 0);
}

TEST_F(PlayerDatabaseFaults, AProgramFolderThatCanNotBeWrittenKeepsTheDatabaseInTheUserFolder) {
    // The program folder is set to one that does not exist. The database must then go to the
    // user's configuration folder without a message, and the missing folder must not be created.
    host.folder = programDir.filePath("gone");
    load();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(form->cboname->currentText(), "SelectName");
    const QString userDb = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           "/tarvolin/tarvolin.ddb";
    EXPECT_TRUE(QFile::exists(userDb));
    EXPECT_FALSE(QFile::exists(programDir.filePath("gone")));
}

TEST_F(PlayerDatabaseFaults, AFailedWriteLeavesTheFileAndTheListAsTheyWere) {
    // Bob is both the first and the last record, so one save has to rewrite two places in the
    // file.
    const QByteArray before = kBob.bytes() + kAlice.bytes() + kCarl.bytes() + kBob.bytes();
    writeDb(before);
    load();
    pick(0);
    form->txtnick->setText("changed");
    {
        // The first Bob is rewritten, the second lies past the limit: the first goes back.
        FileSizeLimit limit(3 * 63);
        form->btnsavem->click();
    }
    // The limit has ended with its block, so the checks run under the normal one.
    expectOneMessageNamingTheFile();
    EXPECT_EQ(db(), before);

    fill("Dave", "", "IPX", "2", "1", "Co-Op", "");
    {
        // The append may write 10 of its 63 bytes before it fails, so the file has to be cut back
        // to its old length of 252 bytes.
        FileSizeLimit limit(before.size() + 10);
        form->btnsavem->click();
    }
    expectOneMessageNamingTheFile();
    EXPECT_EQ(db(), before);
    EXPECT_EQ(names(), QStringList({"Bob", "Alice", "Carl", "Bob"}));
}

TEST_F(PlayerDatabaseFaults, AWriteProtectedDatabaseIsListedAndRecalledButNotChanged) {
    writeDb(kBob.bytes());
    ASSERT_TRUE(QFile::setPermissions(dbPath(), QFile::ReadOwner));
    load();
    EXPECT_TRUE(host.messages.empty());
    pick(0);
    EXPECT_EQ(form->txtnick->text(), "bobby");
    // Carl is a new name, so this save would have to append. He must not enter the list when that
    // fails.
    fill("Carl", "", "", "", "", "", "");
    form->btnsavem->click();
    expectOneMessageNamingTheFile();
    EXPECT_EQ(names(), QStringList({"Bob"}));
    EXPECT_EQ(db(), kBob.bytes());
    QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

// A play set's saves as the Load Savegame list and Continue see them: the slot of each engine's
// file names, the description or the file's name, newest first.
#include "saves/set_save_list.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "saves/save_description.h"
#include "support/file_bytes.h"
#include "support/qstring_print.h"

namespace {

// Builds the start of a save: description and version are each filled up with zero bytes, or cut,
// to their fixed size, so the version begins at the same offset whatever the description's length.
QByteArray header(const QByteArray& description, const QByteArray& version) {
    QByteArray out = description.leftJustified(kSaveDescriptionSize, '\0', true);
    out += version.leftJustified(kSaveVersionSize, '\0', true);
    return out + QByteArray(100, 'x');
}

// A file's time can be set through QFile only while it is open, and ReadWrite opens it without
// emptying it, so the bytes stay.
void age(const QString& path, qint64 secondsAgo) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo),
                                 QFileDevice::FileModificationTime));
}

// The bytes go first, since writing them would set the modification time to now again.
void makeAt(const QString& path, const QByteArray& bytes, qint64 secondsAgo) {
    writeBytes(path, bytes);
    age(path, secondsAgo);
}

TEST(SetSaveList, TheSlotOfEachEnginesNames) {
    // The digits before the extension are read as one number, so prbmsav12.dsg is slot 12, but
    // digits alone do not make a save: 3.dsg and x1000.dsg have no slot.
    const struct {
        const char* name;
        int slot;  // -1: no save of any engine
    } cases[] = {
        {"doomsav3.dsg", 3},   {"DOOMSAV0.DSG", 0}, {"hticsav5.hsg", 5},   {"HEX2.HXS", 2},
        {"prbmsav12.dsg", 12}, {"woofsav3.dsg", 3}, {"dsda-doom7.dsg", 7}, {"doomsav3.dsg.bak", -1},
        {"savegame.dsg", -1},  {"x1000.dsg", -1},   {"doom2.wad", -1},     {"3.dsg", -1},
        {"doomsav.dsg", -1},   {"game0.sav", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<int> slot = saveSlotOfName(QString::fromLatin1(c.name));
        EXPECT_EQ(slot.value_or(-1), c.slot);
    }
}

TEST(SetSaveList, ListsEveryFileNewestFirstByItsDescriptionOrItsName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString f = dir.path();
    makeAt(f + "/doomsav1.dsg", header("MAP07 DEAD SIMPLE", "version 109"), 3000);
    makeAt(f + "/doomsav4.dsg", header("JUST BEFORE THE EXIT", "version 109"), 100);
    // Cut short, of another game, a description holding a control character, another engine's
    // format: each by its name.
    makeAt(f + "/doomsav2.dsg", "short", 200);
    // The same version is accepted for hticsav0.hsg below, so it is judged together with the kind
    // of file it stands in.
    makeAt(f + "/doomsav3.dsg", header("THE GATES", "version 130"), 300);
    // The escape ends before the N, which is no hex digit, so a single byte 7 stands between the
    // two words.
    makeAt(f + "/doomsav5.dsg", header("BAD\x07NAME", "version 109"), 400);
    makeAt(f + "/woofsav6.dsg", header("WOOF", "MBF 2.04"), 500);
    // Huge: only its header is read.
    makeAt(f + "/hticsav0.hsg", header("HUGE ONE", "version 130"), 600);
    {
        QFile huge(f + "/hticsav0.hsg");
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
        // Growing the file leaves its first bytes, and so the header, as they were.
        ASSERT_TRUE(huge.resize(64ll * 1024 * 1024));
    }
    // The resize changed the modification time, so the file is aged a second time, after the block
    // above has closed it.
    age(f + "/hticsav0.hsg", 600);
    // The youngest file of all: if it were taken for a save it would head the list and be the
    // newest.
    makeAt(f + "/notes.txt", "not a save", 1);

    const QList<SetSave> saves = setSavesIn(f);

    QStringList shown;
    for (const SetSave& s : saves) shown << QStringLiteral("%1 %2").arg(s.slot).arg(s.description);
    // By age in seconds: 100, 200, 300, 400, 500, 600, 3000, which are the slots 4, 2, 3, 5, 6, 0,
    // 1.
    EXPECT_EQ(shown, QStringList({"4 JUST BEFORE THE EXIT", "2 doomsav2.dsg", "3 doomsav3.dsg",
                                  "5 doomsav5.dsg", "6 woofsav6.dsg", "0 HUGE ONE",
                                  "1 MAP07 DEAD SIMPLE"}));
    ASSERT_TRUE(newestSave(saves));
    EXPECT_EQ(newestSave(saves)->fileName, "doomsav4.dsg");
    // Just the start is compared, because the rest of the text is not fixed by this test.
    EXPECT_TRUE(setSaveChoiceText(saves[0]).startsWith("JUST BEFORE THE EXIT  (slot 4, "))
        << setSaveChoiceText(saves[0]).toStdString();
    EXPECT_TRUE(setSavesIn(dir.filePath("not there")).isEmpty());
}

TEST(SetSaveList, TheNewestSave) {
    // The cases share this one moment, so the tie is exact.
    const QDateTime t = QDateTime::currentDateTimeUtc();
    const auto save = [](const char* name, int slot, const QDateTime& when) {
        return SetSave{
            .fileName = QString::fromLatin1(name), .slot = slot, .saved = when, .description = {}};
    };
    const struct {
        const char* name;
        QList<SetSave> saves;
        int slot;  // -1: none
    } cases[] = {
        {"none", {}, -1},
        {"one", {save("doomsav2.dsg", 2, t)}, 2},
        {"the later of two, listed last",
         {save("doomsav0.dsg", 0, t.addSecs(-60)), save("doomsav5.dsg", 5, t)},
         5},
        {"the later of two, listed first",
         {save("doomsav5.dsg", 5, t), save("doomsav0.dsg", 0, t.addSecs(-60))},
         5},
        {"a tie: the first name", {save("doomsav3.dsg", 3, t), save("doomsav1.dsg", 1, t)}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the tie doomsav3.dsg is listed first and still loses to doomsav1.dsg: the name
        // decides, not the place in the list.
        const std::optional<SetSave> newest = newestSave(c.saves);
        EXPECT_EQ(newest ? newest->slot : -1, c.slot);
    }
}

}  // namespace

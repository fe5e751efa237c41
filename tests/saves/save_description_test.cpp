// The descriptions of Doom, Heretic and Hexen save files, built byte for byte as the engines
// write them: 24 bytes of description, 16 of version text, then the game's state.
#include "saves/save_description.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// A save's start: the description zero-padded to 24 bytes (or cut there), the version text
// zero-padded to 16, then a few bytes of state.
QByteArray saveBytes(const QByteArray& description, const QByteArray& version) {
    // A longer description is cut first, so the number of zeros on the next line can't be
    // negative: "MAP01" gets 19 zeros, a text of 24 characters none.
    QByteArray out = description.left(kSaveDescriptionSize);
    out.append(QByteArray(kSaveDescriptionSize - out.size(), '\0'));
    QByteArray v = version.left(kSaveVersionSize);
    v.append(QByteArray(kSaveVersionSize - v.size(), '\0'));
    // The length is given because the bytes hold zeros, at which a plain C string would end. A
    // save built here is 24 + 16 + 8 = 48 bytes long.
    return out + v + QByteArray("\x02\x01\x07\x01\x00\x00\x00\x00", 8);
}

// Each row names the format the caller expects, and the version text has to fit it. The rows with
// control characters carry a fitting version text, so only their description can be the cause of
// the refusal.
TEST(SaveDescription, ATableOfFiles) {
    const QByteArray full = "ENTRYWAY, 100 PERCENT KI";  // all 24 characters, no zero
    // With one character fewer, saveBytes would add a zero, and the row below would no longer have
    // a description that runs straight into the version text.
    ASSERT_EQ(full.size(), kSaveDescriptionSize);
    const struct {
        const char* what;
        QByteArray bytes;
        SaveFormat format;
        // Decides what text is compared with: d.description when true, d.problem when false.
        bool read;
        QString text;  // the description, or the problem
    } cases[] = {
        {"a Doom save", saveBytes("MAP07 DEAD SIMPLE", "version 109"), SaveFormat::Doom, true,
         "MAP07 DEAD SIMPLE"},
        {"a Doom save of an older program", saveBytes("E1M1", "version 105"), SaveFormat::Doom,
         true, "E1M1"},
        {"a description of all 24 characters", saveBytes(full, "version 109"), SaveFormat::Doom,
         true, QString::fromLatin1(full)},
        {"an empty description", saveBytes("", "version 109"), SaveFormat::Doom, true, ""},
        {"a Heretic save", saveBytes("THE GATES", "version 130"), SaveFormat::Heretic, true,
         "THE GATES"},
        {"a Hexen save", saveBytes("SEVEN PORTALS", "HXS Ver 2.37"), SaveFormat::Hexen, true,
         "SEVEN PORTALS"},
        {"Latin-1 letters", saveBytes("CH\xC2TEAU", "version 109"), SaveFormat::Doom, true,
         QString::fromLatin1("CH\xC2TEAU")},
        {"a Heretic save taken for Doom's", saveBytes("THE GATES", "version 130"), SaveFormat::Doom,
         false, "it is no Doom save"},
        {"a Doom save taken for Heretic's", saveBytes("MAP01", "version 109"), SaveFormat::Heretic,
         false, "it is no Heretic save"},
        {"a Doom save taken for Hexen's", saveBytes("MAP01", "version 109"), SaveFormat::Hexen,
         false, "it is no Hexen save"},
        {"a truncated file", saveBytes("MAP01", "version 109").left(30), SaveFormat::Doom, false,
         "it is too short for a save (30 bytes)"},
        {"an empty file", {}, SaveFormat::Hexen, false, "it is too short for a save (0 bytes)"},
        {"a version text with bytes after its zero",
         QByteArray(24, 'A') + QByteArray("version 109\0xyz\0", 16), SaveFormat::Doom, false,
         "it is no Doom save"},
        {"a version text without a zero", QByteArray(24, 'A') + QByteArray(16, 'v'),
         SaveFormat::Doom, false, "it is no Doom save"},
        {"a PNG file", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0'), SaveFormat::Doom,
         false, "it is no Doom save"},
        {"an escape sequence in the description", saveBytes("MAP01\x1b[2J", "version 109"),
         SaveFormat::Doom, false, "its description holds control characters"},
        {"a line feed in the description", saveBytes("MAP01\nEVIL", "HXS Ver 2.37"),
         SaveFormat::Hexen, false, "its description holds control characters"},
        {"a delete in the description", saveBytes("MAP01\x7f", "version 130"), SaveFormat::Heretic,
         false, "its description holds control characters"},
    };
    for (const auto& c : cases) {
        // The rows share the expectations below, so this trace is what tells which row failed.
        SCOPED_TRACE(c.what);
        const SaveDescription d = readSaveDescription(c.bytes, c.format);
        EXPECT_EQ(d.read, c.read);
        EXPECT_EQ(c.read ? d.description : d.problem, c.text);
        // The list shows the description, or the file's name for an empty or unread one.
        const QString shown = saveListText("doomsav0.dsg", d);
        // The Heretic and Hexen rows pass the same name, as the fallback is simply the name handed
        // in. The row with an empty description is read, yet still expects "doomsav0.dsg".
        EXPECT_EQ(shown, c.read && !c.text.isEmpty() ? c.text : "doomsav0.dsg");
    }
}

// The whole name must match, with case ignored: "DOOMSAV7.DSG" gives slot 7, while a prefix, a
// suffix, a missing number or three digits give no slot.
TEST(SaveDescription, SlotsFromTheFilesNames) {
    const struct {
        const char* name;
        bool known;
        // Where known is false, format and slot are fillers that nothing compares.
        SaveFormat format;
        int slot;
    } cases[] = {
        {"doomsav0.dsg", true, SaveFormat::Doom, 0},
        {"DOOMSAV7.DSG", true, SaveFormat::Doom, 7},
        {"doomsav15.dsg", true, SaveFormat::Doom, 15},  // Crispy's pages of slots
        {"hticsav3.hsg", true, SaveFormat::Heretic, 3},
        {"hex5.hxs", true, SaveFormat::Hexen, 5},
        {"hex6.hxs", true, SaveFormat::Hexen, 6},
        {"doomsav.dsg", false, SaveFormat::Doom, -1},
        {"doomsav123.dsg", false, SaveFormat::Doom, -1},
        {"doomsav1.dsg.bak", false, SaveFormat::Doom, -1},
        {"xdoomsav1.dsg", false, SaveFormat::Doom, -1},
        {"save0.zds", false, SaveFormat::Doom, -1},
        {"", false, SaveFormat::Doom, -1},
    };
    for (const auto& c : cases) {
        const std::optional<SaveSlot> s = saveSlotOfFileName(c.name);
        // Ends the test at the first wrong answer. After it an empty optional can only be an
        // expected one, which the next line skips before s is dereferenced.
        ASSERT_EQ(s.has_value(), c.known) << c.name;
        if (!s) continue;
        EXPECT_EQ(s->format, c.format) << c.name;
        EXPECT_EQ(s->slot, c.slot) << c.name;
    }
}

TEST(SaveDescription, FilesReadOnlyAsFarAsTheHeader) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A huge save (a large map's state): only its first bytes are read.
    const QString huge = dir.filePath("doomsav1.dsg");
    {
        // The inner block ends before the file is read, so QFile's destructor has by then written
        // out its buffer and closed the file.
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(saveBytes("THE BIG ONE", "version 109"));
        // 64 << 20 is 67,108,864 bytes. The description and version text at the start stay as
        // written.
        ASSERT_TRUE(f.resize(qint64(64) << 20));
    }
    const SaveDescription d = readSaveFile(huge, SaveFormat::Doom);
    EXPECT_TRUE(d.read);
    EXPECT_EQ(d.description, "THE BIG ONE");

    const SaveDescription missing = readSaveFile(dir.filePath("hex2.hxs"), SaveFormat::Hexen);
    EXPECT_FALSE(missing.read);
    // The message begins with the bare file name, not the whole path. The system's wording after
    // the colon is left open.
    EXPECT_TRUE(missing.problem.startsWith("hex2.hxs can't be read: "))
        << missing.problem.toStdString();

    // A folder where a save should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir("hticsav0.hsg"));
    const SaveDescription folder = readSaveFile(dir.filePath("hticsav0.hsg"), SaveFormat::Heretic);
    EXPECT_FALSE(folder.read);
    // The wording is not fixed here, only that a refusal comes with a reason.
    EXPECT_FALSE(folder.problem.isEmpty());
}

}  // namespace

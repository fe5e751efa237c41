/*
 * Checks the steps behind the viewer without a window: readBoundedFile takes at most a given
 * number of bytes from a plain file, and viewerText turns bytes into displayable text. The cut
 * flag links them: it says that the file went on past the limit, which makes viewerText add a note
 * and treat the last bytes differently. loadViewerText is checked on a file longer than
 * kViewerLimit.
 */
#include "viewer/viewer_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "viewer/bounded_read.h"

using namespace Qt::StringLiterals;

namespace {

// The cases with zero bytes give QByteArray an explicit length, since a plain literal would end at
// the first zero.
struct TextCase {
    const char* name;
    QByteArray bytes;
    QString shown;
};

TEST(ViewerText, ShowsUtf8AsItIsAndAnythingElseInCodePage437) {
    const TextCase cases[] = {
        {"plain ASCII", "E1M1: Hangar", "E1M1: Hangar"},
        {"UTF-8",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x95\x94\xE2\x95\x90\xE2\x95\x97",
         u"Grüße ╔═╗"_s},
        {"DOS box drawing", "\xC9\xCD\xBB\r\n\xBA\xB0\xB1\xB2\xDB\xBA", u"╔═╗\n║░▒▓█║"_s},
        {"DOS accents and the top half", "\x82t\x82 \x80\xE1\x9E\xAB\xFB\xFF",
         u"été Çß₧½√\u00A0"_s},
        // One byte that is not UTF-8 makes the whole file DOS text, the valid pairs included.
        {"mixed", "\xC3\xA9 \x82", u"├⌐ é"_s},
        {"DOS pictures for controls", "\x01\x02\x03\x0F\x10\x1B\x1F\x7F", u"☺☻♥☼►←▼⌂"_s},
        {"controls in UTF-8 text", "\x1B[0m \xC3\xBC\x7F", u"←[0m ü⌂"_s},
        {"zero bytes are blanks", QByteArray("a\0b\0\0c", 6), "a b  c"},
        {"zero bytes in DOS text", QByteArray("\xB0\0\xB0", 3), u"░ ░"_s},
        {"line ends", "a\r\nb\rc\nd\n\r\ne\tf", "a\nb\nc\nd\n\ne\tf"},
        {"end-of-file mark", "last line\r\n\x1A", "last line\n"},
        {"arrow inside the text", "\x1A\x1Bgo", u"→←go"_s},
        {"byte-order mark", "\xEF\xBB\xBFtext", "text"},
        {"empty", "", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viewerText(c.bytes, false), c.shown);
    }
}

TEST(ViewerText, EveryByteHasItsOwnCharacter) {
    QString seen;
    for (int b = 1; b < 256; ++b) {
        const QChar c = cp437(static_cast<unsigned char>(b));
        // Tab and the line end characters keep their own codes because the text layout needs them;
        // the other control bytes must get a picture.
        if (b == '\t' || b == '\n' || b == '\r') {
            EXPECT_EQ(c, QChar(b));
            continue;
        }
        EXPECT_GE(c.unicode(), 0x20) << "byte " << b << " must be visible";
        EXPECT_FALSE(seen.contains(c)) << "byte " << b;
        seen += c;
    }
    // Zero is left out of the loop because it shares the blank with byte 32 and would fail the
    // uniqueness check.
    EXPECT_EQ(cp437(0), QChar(' '));
}

TEST(ViewerText, ACutFileEndsWithANoteAndKeepsItsUtf8) {
    // The cut fell inside the two bytes of a final "é".
    const QString shown = viewerText(
        "\xC3\xBC"
        "ber\n\xC3",
        true);
    // The lone C3 is dropped; if it counted as invalid UTF-8, the whole text would turn into code
    // page 437. The text then ends in a line feed, so the note follows directly, whereas "abc"
    // below gets a line feed first.
    EXPECT_EQ(shown, u"über\n[The file is longer than 8 MiB; only its first 8 MiB are shown.]"_s);
    EXPECT_TRUE(viewerText("abc", true).startsWith("abc\n["));
    // The end-of-file mark only counts at the file's real end.
    EXPECT_TRUE(viewerText("a\x1A", true).startsWith(u"a→\n"_s));
}

class BoundedReadTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    QTemporaryDir dir;
    QByteArray bytes;
    // Starts as true so that the first EXPECT_FALSE(cut) proves the function sets it.
    bool cut = true;
    QString reason;
};

TEST_F(BoundedReadTest, ReadsUpToTheLimitAndTellsWhenThereIsMore) {
    // Exactly ten bytes at a limit of ten is the boundary: the file is full length but not cut,
    // while eleven bytes give the same content with cut set.
    ASSERT_TRUE(readBoundedFile(file("ten", "0123456789"), 10, &bytes, &cut, &reason));
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_FALSE(cut);
    ASSERT_TRUE(readBoundedFile(file("eleven", "0123456789A"), 10, &bytes, &cut, &reason));
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_TRUE(cut);
    ASSERT_TRUE(readBoundedFile(file("empty", ""), 10, &bytes, &cut, &reason));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(cut);
}

TEST_F(BoundedReadTest, RefusesWhatIsNotAPlainFile) {
    const QString fifo = dir.filePath("pipe.txt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath("zero.txt");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString link = dir.filePath("loop.txt");
    // A link to itself can't be resolved, so opening it fails.
    ASSERT_TRUE(QFile::link(link, link));
    for (const QString& path : {fifo, zero, dir.path(), link, dir.filePath("missing.txt")}) {
        SCOPED_TRACE(path.toStdString());
        // Old content is put in on purpose: a refused read must leave bytes empty, not untouched.
        bytes = "left over";
        reason.clear();
        EXPECT_FALSE(readBoundedFile(path, 10, &bytes, &cut, &reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_TRUE(bytes.isEmpty());
    }
}

TEST_F(BoundedReadTest, TheViewerShowsTheFirstEightMegabytesOfABigFile) {
    QByteArray big(kViewerLimit + 4096, 'x');
    for (qsizetype i = 79; i < big.size(); i += 80) big[i] = '\n';
    QString text;
    ASSERT_TRUE(loadViewerText(file("big.txt", big), &text, &reason));
    const QString note = "[The file is longer than 8 MiB; only its first 8 MiB are shown.]";
    ASSERT_TRUE(text.endsWith("\n" + note));
    // At 8 MiB the cut falls 48 characters into an 80-byte line (8388608 = 104857 * 80 + 48), so
    // one line feed is added before the note, hence the + 1. A limit divisible by 80 would end on
    // a line feed and break this sum.
    EXPECT_EQ(text.size(), kViewerLimit + 1 + note.size());
    EXPECT_EQ(text.left(kViewerLimit), QString::fromLatin1(big.left(kViewerLimit)));
}

}  // namespace

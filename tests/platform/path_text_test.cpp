#include "platform/path_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/raw_names.h"

namespace {

struct NameCase {
    QByteArray bytes;
    // The text, written with \x escapes as UTF-16 units; empty when it is the bytes' UTF-8.
    std::u16string text;
};

class PathTextTest : public ::testing::TestWithParam<NameCase> {};

// Each byte outside a valid UTF-8 sequence becomes U+DC00 + the byte; everything else reads as
// Qt reads it; and the bytes come back exactly.
TEST_P(PathTextTest, DecodesWithoutLossAndEncodesBackToTheSameBytes) {
    const NameCase& c = GetParam();
    const QString text = pathText(c.bytes);
    const QString expected =
        c.text.empty() ? QString::fromUtf8(c.bytes) : QString::fromStdU16String(c.text);
    EXPECT_EQ(text, expected) << c.bytes.toHex().toStdString();
    QByteArray back;
    ASSERT_TRUE(pathBytes(text, &back));
    EXPECT_EQ(back, c.bytes);
    EXPECT_EQ(hasEscapedBytes(text), !c.text.empty());
    EXPECT_EQ(shownPath(text), QString::fromUtf8(c.bytes)) << "shown as Qt would show it";
}

INSTANTIATE_TEST_SUITE_P(
    Names, PathTextTest,
    ::testing::Values(NameCase{"e1m1.wad", {}}, NameCase{"caf\xc3\xa9.wad", {}},
                      NameCase{"\xf0\x9f\x98\x80 smile", {}},
                      NameCase{"caf\xe9.wad", u"caf\xdce9.wad"},
                      NameCase{"\xff\xfe", u"\xdcff\xdcfe"}, NameCase{"\x80", u"\xdc80"},
                      // Overlong forms, encoded surrogates, values past U+10FFFF and cut-off
                      // sequences are bytes, one by one.
                      NameCase{"\xc0\xaf", u"\xdcc0\xdcaf"},
                      NameCase{"\xed\xa0\x80", u"\xdced\xdca0\xdc80"},
                      NameCase{"\xf4\x90\x80\x80", u"\xdcf4\xdc90\xdc80\xdc80"},
                      NameCase{"a\xe2\x82", u"a\xdce2\xdc82"},
                      NameCase{"\xe2\x82\xac\xe2\x82", u"\x20ac\xdce2\xdc82"},
                      // A four-byte character next to an odd byte.
                      NameCase{"\xf0\x9f\x98\x80\xa9", u"\xd83d\xde00\xdca9"},
                      // A Latin-1 folder in a path.
                      NameCase{"/tmp/\xe9t\xe9/e1.wad", u"/tmp/\xdce9t\xdce9/e1.wad"}));

// Qt drops a byte-order mark at the start of UTF-8; in a name it is a character to keep.
TEST(PathTextMark, AByteOrderMarkStartingANameIsKept) {
    const QByteArray name =
        "\xef\xbb\xbf"
        "bom.wad";
    const QString text = pathText(name);
    EXPECT_EQ(text, QChar(0xFEFF) + QStringLiteral("bom.wad"));
    QByteArray back;
    ASSERT_TRUE(pathBytes(text, &back));
    EXPECT_EQ(back, name);
}

TEST(PathTextRefused, TextThatNoNameCanHold) {
    const std::u16string refused[] = {std::u16string(u"a\0b", 3), u"lone \xd800 high",
                                      u"\xdc41 escape of A", u"high at the end \xd83d"};
    for (const std::u16string& t : refused) {
        QByteArray bytes = "kept";
        EXPECT_FALSE(pathBytes(QString::fromStdU16String(t), &bytes));
        EXPECT_EQ(bytes, "kept");
    }
}

// A folder Qt can not decode is still the current folder, and relative paths are made
// absolute against it by text alone.
TEST(PathTextFolders, CurrentFolderAndAbsolutePathsKeepTheBytes) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    RawNames raw(root.path());
    const QByteArray folder = raw.makeDir("\xe9t\xe9");
    const QString before = QDir::currentPath();
    ASSERT_EQ(::chdir(folder.constData()), 0);
    const QString current = currentFolderPath();
    const QString absolute = absoluteFolderPath("sub/../levels/");
    ASSERT_TRUE(QDir::setCurrent(before));

    EXPECT_EQ(current, pathText(folder));
    EXPECT_EQ(absolute, pathText(folder + "/levels"));
    EXPECT_EQ(absoluteFolderPath("/"), "/");
    EXPECT_EQ(absoluteFolderPath("/a//b/./c/"), "/a/b/c");
}

}  // namespace

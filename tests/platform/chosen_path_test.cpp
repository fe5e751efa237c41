/*
 * Checks how the text of a path picked in a dialog is turned back into the exact name on disk.
 * Decoding a name that is not UTF-8 puts U+FFFD in place of the bad bytes, so the text alone no
 * longer says which file was meant, and the folder has to be searched for it.
 */
#include "platform/chosen_path.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/path_text.h"
#include "support/raw_names.h"

namespace {

class ChosenPathTest : public ::testing::Test {
  protected:
    QTemporaryDir root;
    std::optional<RawNames> raw;
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        raw.emplace(root.path());
    }
    // What Qt's dialog gives back for a path on disk.
    static QString dialogText(const QByteArray& path) { return QString::fromUtf8(path); }
};

TEST_F(ChosenPathTest, ANameThatIsNotUtf8IsFoundAgainOnDisk) {
    raw->makeDir("demos");
    const QByteArray demo = raw->makeFile("demos/caf\xe9.lmp");
    raw->makeFile("demos/caf\xc3\xa9.lmp");  // the UTF-8 spelling is another name
    QString exact, reason;
    ASSERT_TRUE(exactChosenPath(dialogText(demo), &exact, &reason)) << reason.toStdString();
    EXPECT_EQ(exact, pathText(demo));
}

TEST_F(ChosenPathTest, Utf8PathsAndNewFilesAreKeptAsTheyCame) {
    raw->makeDir("\xe9t\xe9");
    const QString plain = root.filePath("caf\u00e9.lmp");
    QString exact, reason;
    ASSERT_TRUE(exactChosenPath(plain, &exact, &reason));
    EXPECT_EQ(exact, plain);
    // A demo to be recorded does not exist yet; the folder above it does.
    const QByteArray fresh = raw->path("\xe9t\xe9/new\xef\xbf\xbd.lmp");
    ASSERT_TRUE(exactChosenPath(dialogText(fresh), &exact, &reason)) << reason.toStdString();
    EXPECT_EQ(exact, pathText(raw->path("\xe9t\xe9/")) + QString::fromUtf8("new\xef\xbf\xbd.lmp"));
}

TEST_F(ChosenPathTest, LookAlikeNamesAreRefusedWithAMessageNamingTheFile) {
    // Both names decode to "caf", U+FFFD and ".lmp", so the text fits two files and neither may be
    // picked.
    const QByteArray one = raw->makeFile("caf\xe9.lmp");
    raw->makeFile("caf\xe8.lmp");
    QString exact = "unchanged", reason;
    EXPECT_FALSE(exactChosenPath(dialogText(one), &exact, &reason));
    EXPECT_EQ(exact, "unchanged");
    EXPECT_TRUE(reason.contains(dialogText(one))) << reason.toStdString();
}

}  // namespace

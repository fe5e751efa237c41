/*
 * Checks the file-backed legacy store on real files in a temporary directory. Tests write exact
 * bytes, call read, deleteSection or deleteKey, and compare what is left byte for byte. A read
 * gives the caller's default when the entry or the file is missing. Deleting from a missing file
 * succeeds, while a refused delete returns false, gives a reason and leaves the file unchanged.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ini_legacy_store.h"

namespace {

class IniLegacyStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    void write(const QByteArray& content) {
        QFile f(path);
        // Leaving this function destroys the QFile, which closes it and flushes the bytes before
        // the store reads them.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray content() const {
        QFile f(path);
        // The marker keeps a file that cannot be opened apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Members are initialised in the order declared: path needs dir, and store needs path, so the
    // order must stay.
    QTemporaryDir dir;
    QString path = dir.filePath("legacy-settings.ini");
    IniLegacyStore store{path};
};

TEST_F(IniLegacyStoreTest, ReadsValuesAsTheyStandWithNamesInAnyCase) {
    write("[Doom2]\nNameOfExe = C:\\DOOM2\\DOOM2.EXE\nempty=\n[location]\ndefdir=a,b;c\n");
    EXPECT_EQ(store.read("doom2", "nameofexe", "nogame"), "C:\\DOOM2\\DOOM2.EXE");
    EXPECT_EQ(store.read("location", "defdir", "nogame"), "a,b;c");
    // A key that is present but empty gives the empty string, not the default.
    EXPECT_EQ(store.read("doom2", "empty", "nogame"), "");
    EXPECT_EQ(store.read("doom2", "defdir", "nogame"), "nogame");
    EXPECT_EQ(store.read("doom", "nameofexe", "nogame"), "nogame");
}

TEST_F(IniLegacyStoreTest, AMissingStoreReadsAsDefaultAndDeletesNothing) {
    QString reason;
    EXPECT_EQ(store.read("doom", "nameofexe", "nogame"), "nogame");
    EXPECT_TRUE(store.deleteSection("doom", &reason));
    EXPECT_TRUE(store.deleteKey("location", "defdir", &reason));
    EXPECT_FALSE(QFile::exists(path)) << "removing nothing creates no file";
}

TEST_F(IniLegacyStoreTest, DeletingASectionTakesAllItsLinesAndKeepsTheRest) {
    // Both doom blocks must go, whatever their case, along with the blank line that ends the
    // first. The comment above the first header stays, and the last line gains no line break.
    write(
        "; old settings\r\n[doom]\r\nnameofexe=D.EXE\r\ndirofexe=C:\\DOOM\r\n\r\n"
        "[hexen]\r\nnameofexe=H.EXE\r\n[DOOM]\r\nextra=1\r\n[location]\r\ndefdir=C:\\");
    QString reason;
    ASSERT_TRUE(store.deleteSection("doom", &reason)) << reason.toStdString();
    EXPECT_EQ(content(),
              "; old settings\r\n[hexen]\r\nnameofexe=H.EXE\r\n[location]\r\ndefdir=C:\\");
    EXPECT_EQ(store.read("doom", "extra", "nogame"), "nogame");
}

TEST_F(IniLegacyStoreTest, DeletingAKeyKeepsItsSectionAndOtherKeys) {
    // The defdir under doom shows that a key is removed from the named section only.
    write("[location]\ndefdir=C:\\LEVELS\ndehacked=C:\\DEH\nother=keep\n[doom]\ndefdir=stays\n");
    QString reason;
    ASSERT_TRUE(store.deleteKey("location", "DEFDIR", &reason)) << reason.toStdString();
    EXPECT_EQ(content(), "[location]\ndehacked=C:\\DEH\nother=keep\n[doom]\ndefdir=stays\n");
    ASSERT_TRUE(store.deleteKey("location", "dehacked", &reason));
    ASSERT_TRUE(store.deleteKey("location", "other", &reason));
    EXPECT_EQ(content(), "[location]\n[doom]\ndefdir=stays\n") << "the section itself stays";
}

TEST_F(IniLegacyStoreTest, AReadOnlyStoreRefusesWithAReasonAndStaysAsItIs) {
    const QByteArray before = "[sw]\nnameofexe=SW.EXE\n[location]\ndefdir=X\n";
    write(before);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    QString reason;
    EXPECT_FALSE(store.deleteSection("sw", &reason));
    EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(path))) << reason.toStdString();
    // Cleared so that the check below cannot pass on the text left by the first refusal.
    reason.clear();
    EXPECT_FALSE(store.deleteKey("location", "defdir", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(content(), before);
}

}  // namespace

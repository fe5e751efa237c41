/*
 * Checks which names a pattern list matches, and then a file list that shows the matching files of
 * one real folder. The pattern and the folder together decide the rows: setPath and Refresh read
 * the folder, and a new pattern reads it again. A failed setPath keeps rows, selection and path.
 * The remaining tests cover sorting and what mouse clicks do to the current and the selected
 * items.
 */
#include "platform/file_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "launch/list_clicks.h"
#include "platform/file_list_pattern.h"

namespace {

// The name is kept as plain bytes, so a case can hold a file name that is not valid UTF-8.
struct GlobCase {
    const char* patterns;
    const char* name;
    bool matches;
};

class NamePatternsTest : public ::testing::TestWithParam<GlobCase> {};

TEST_P(NamePatternsTest, MatchesWithoutRegardToCase) {
    const GlobCase& c = GetParam();
    // Only the pattern is decoded to text; the name goes in as bytes, as it would stand on disk.
    EXPECT_EQ(NamePatterns(QString::fromUtf8(c.patterns)).matches(QByteArray(c.name)), c.matches)
        << c.patterns << " / " << c.name;
}

// A pattern must cover the whole name, so "e1.wadx" fails "*.wad". For "e?m?.wad" and "E1M.WAD"
// the second "?" takes the dot, and nothing is left to match ".wad". The capital A with an accent
// is two bytes and isn't folded to a plain "a". Its literal is split in two because the "d" would
// otherwise be read as part of the hex escape. An empty pattern matches each name, while an empty
// name doesn't match "*.wad".
INSTANTIATE_TEST_SUITE_P(
    Patterns, NamePatternsTest,
    ::testing::Values(GlobCase{"*.wad;*.map;*.game", "E1.WAD", true},
                      GlobCase{"*.wad;*.map;*.game", "e2.wad", true},
                      GlobCase{"*.wad;*.map;*.game", "City.Map", true},
                      GlobCase{"*.wad;*.map;*.game", "save.game", true},
                      GlobCase{"*.wad;*.map;*.game", "readme.txt", false},
                      GlobCase{"*.wad;*.map;*.game", "e1.wadx", false},
                      GlobCase{"*.wad;*.map;*.game", "wad", false},
                      GlobCase{"*.wad;*.map;*.game", ".wad", true},
                      GlobCase{"*.wad", "a.wad.wad", true}, GlobCase{"*.wad", "a.wa.d", false},
                      // Blanks around a pattern are not part of it.
                      GlobCase{" *.txt ; *.doc", "NOTES.DOC", true},
                      GlobCase{"e?m?.wad", "E1M2.WAD", true},
                      GlobCase{"e?m?.wad", "E1M.WAD", false},
                      // "?" takes one character, however many bytes it is.
                      GlobCase{"?.wad", "\xc3\x84.wad", true},
                      GlobCase{"*.res", "default.res", true}, GlobCase{"*.res", "mygame", false},
                      GlobCase{"*", "anything", true}, GlobCase{"", "anything", true},
                      GlobCase{"*a*b*", "xxAyyBzz", true}, GlobCase{"*a*b*", "xxByyAzz", false},
                      // A plain "*.EXT" compares the name's end: folded, byte for byte.
                      GlobCase{"*.WaD", "x.wAd", true}, GlobCase{"*.wad", "ad", false},
                      GlobCase{"*.wad", "caf\xe9.WAD", true},
                      GlobCase{"*.wad",
                               "x.w\xc3\x81"
                               "d",
                               false},
                      GlobCase{"*wad", "wad", true}, GlobCase{"*.wad", "", false}));

class FileListTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    FileList list;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        list.resize(200, 400);
    }

    // Makes an empty file, and any folders above it, and returns its full path.
    QString make(const QString& name, QFileDevice::Permissions perms = {}) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.close();
        // Permissions are set only when some are given; setting the empty default would take every
        // permission from the file.
        if (perms) f.setPermissions(perms);
        return path;
    }

    QStringList items() const {
        QStringList names;
        for (int i = 0; i < list.count(); ++i) names << list.text(i);
        return names;
    }
};

TEST_F(FileListTest, ListsMatchingFilesInCaseInsensitiveOrderWithoutHiddenOnesOrFolders) {
    for (const char* n : {"b.wad", "A.WAD", "c.Map", "D.game", "notes.txt", "e1.wadx",
                          ".hidden.wad", "\xc3\x84rger.wad", "Zed.wad", "a2.wad"})
        make(QString::fromUtf8(n));
    // The folder's name fits the pattern, so only its being a folder keeps it out.
    QDir(dir.path()).mkdir("folder.wad");
    QFile::link(dir.filePath("b.wad"), dir.filePath("link.wad"));
    // The target never exists. A link to a real file is listed under its own name, but a link that
    // leads nowhere is not.
    QFile::link(dir.filePath("gone.wad"), dir.filePath("broken.wad"));
    list.setPattern("*.wad;*.map;*.game");

    ASSERT_TRUE(list.setPath(dir.path()));

    // Case is ignored but no language's alphabet is used: "A.WAD" comes before "a2.wad" because
    // the dot sorts before the digit, and the umlaut comes after "Z".
    EXPECT_EQ(items(), QStringList({"A.WAD", "a2.wad", "b.wad", "c.Map", "D.game", "link.wad",
                                    "Zed.wad", QString::fromUtf8("\xc3\x84rger.wad")}));
    EXPECT_EQ(list.path(), QDir::toNativeSeparators(dir.path()));
}

TEST_F(FileListTest, NamesDifferingOnlyInCaseStayTogetherInAFixedOrder) {
    // This needs a file system that tells case apart; otherwise the three map names would be a
    // single file.
    for (const char* n : {"map.wad", "MAP.WAD", "Map.wad", "lap.wad", "nap.wad"}) make(n);
    list.setPattern("*.wad");
    ASSERT_TRUE(list.setPath(dir.path()));
    // Names equal apart from case are ordered by their plain characters, capitals first, so the
    // order doesn't depend on how the folder was read.
    EXPECT_EQ(items(), QStringList({"lap.wad", "MAP.WAD", "Map.wad", "map.wad", "nap.wad"}));
}

// Long names that agree in their first eight letters are ordered by the rest, a name before
// its longer fellows.
TEST_F(FileListTest, LongNamesAreOrderedByTheirWholeLength) {
    for (const char* n : {"episode1b.wad", "EPISODE1A.wad", "episode1.wad", "episode10.wad",
                          "Episode1a.wad", "episod.wad"})
        make(n);
    list.setPattern("*.wad");
    ASSERT_TRUE(list.setPath(dir.path()));
    // Five of the names begin with "episode1" in some case, so the ninth character decides: the
    // dot sorts before "0", and "0" before the letters. The two spellings of "episode1a" are then
    // split by case, capitals first.
    EXPECT_EQ(items(), QStringList({"episod.wad", "episode1.wad", "episode10.wad", "EPISODE1A.wad",
                                    "Episode1a.wad", "episode1b.wad"}));
}

TEST_F(FileListTest, AFolderThatCannotBeReadLeavesTheListAsItWas) {
    make("one.wad");
    list.setPattern("*.wad");
    ASSERT_TRUE(list.setPath(dir.path()));
    list.select(0, true);

    // The three bad paths are a missing folder, a file instead of a folder, and an empty text.
    for (const QString& bad : {dir.filePath("missing"), dir.filePath("one.wad"), QString()}) {
        QString reason;
        EXPECT_FALSE(list.setPath(bad, &reason)) << bad.toStdString();
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(items(), QStringList{"one.wad"});
        EXPECT_TRUE(list.selected(0));
        EXPECT_EQ(list.path(), QDir::toNativeSeparators(dir.path()));
    }
}

TEST_F(FileListTest, RefreshShowsNewFilesAndDropsTheSelection) {
    make("one.wad");
    list.setPattern("*.wad");
    ASSERT_TRUE(list.setPath(dir.path()));
    list.select(0, true);
    make("two.wad");
    QFile::remove(dir.filePath("one.wad"));

    ASSERT_TRUE(list.Refresh());

    EXPECT_EQ(items(), QStringList{"two.wad"});
    // Row 0 was selected while it was "one.wad", and the selection must not pass to the file that
    // now has that row.
    EXPECT_FALSE(list.selected(0));
}

TEST_F(FileListTest, ANewPatternListsTheFolderAgain) {
    make("a.wad");
    make("b.txt");
    list.setPattern("*.wad");
    ASSERT_TRUE(list.setPath(dir.path()));
    // No setPath follows: setting the pattern must read the folder again by itself.
    list.setPattern("*.TXT");
    EXPECT_EQ(items(), QStringList{"b.txt"});
    EXPECT_EQ(list.pattern(), "*.TXT");
}

TEST_F(FileListTest, ProgramListAlsoShowsFilesWithTheExecutePermission) {
    make("setup.EXE");
    // The name has no ending and doesn't fit "*.exe", so it is listed for its execute permission
    // alone. "setup.EXE" has no such permission and is listed for its name.
    make("doom2", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    make("readme.txt");
    // The execute permission doesn't bring in a hidden file, nor does it bring in the folder "bin"
    // made below.
    make(".hidden", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QDir(dir.path()).mkdir("bin");
    list.setPattern("*.exe");
    list.setListExecutables(true);

    ASSERT_TRUE(list.setPath(dir.path()));

    EXPECT_EQ(items(), QStringList({"doom2", "setup.EXE"}));
}

TEST_F(FileListTest, SimpleMultipleSelectionClickTogglesOneItemAndTheRightButtonSelectsNothing) {
    for (const char* n : {"a.wad", "b.wad", "c.wad"}) make(n);
    list.setPattern("*.wad");
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    ASSERT_TRUE(list.setPath(dir.path()));
    int right = 0;
    QObject::connect(&list, &FileList::rightButtonPressed, [&right] { ++right; });

    clicks::click(&list, 0);
    clicks::click(&list, 2);
    EXPECT_TRUE(list.selected(0));
    EXPECT_FALSE(list.selected(1));
    EXPECT_TRUE(list.selected(2));
    // The second click takes the item out of the selection but leaves it current, which is why
    // fileName still gives "a.wad" although only "c.wad" is selected.
    clicks::click(&list, 0);
    EXPECT_FALSE(list.selected(0));
    EXPECT_EQ(list.fileName(), "a.wad");

    clicks::click(&list, 1, Qt::RightButton);
    EXPECT_EQ(right, 1);
    // Row 1 was not selected before, so a right click that selected or toggled like the left one
    // would show here.
    EXPECT_FALSE(list.selected(1));
    EXPECT_TRUE(list.selected(2));

    list.select(1, true);
    list.select(2, false);
    EXPECT_TRUE(list.selected(1));
    EXPECT_FALSE(list.selected(2));
    // The three items have rows 0 to 2; asking for row 3 has to answer false.
    EXPECT_FALSE(list.selected(3));  // past the end
}

TEST_F(FileListTest, ADoubleClickMakesTheItemCurrentAndSaysSo) {
    for (const char* n : {"a.res", "b.res"}) make(n);
    list.setPattern("*.res");
    ASSERT_TRUE(list.setPath(dir.path()));
    int dbl = 0;
    QObject::connect(&list, &FileList::DblClick, [&dbl] { ++dbl; });

    clicks::doubleClick(&list, 1);

    EXPECT_EQ(dbl, 1);
    // Row 1 is "b.res" in sorted order, so fileName shows that the double click moved the current
    // item there.
    EXPECT_EQ(list.fileName(), "b.res");
}

}  // namespace

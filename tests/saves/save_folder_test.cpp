/*
 * Checks where the save folders lie, how a set's name becomes a folder name, and what is reported
 * when a folder can't be used. The location tests mostly compare plain path strings. The naming
 * tests pin down the escapes, then that different names stay apart, then that long names are cut
 * without losing either property. The last tests work on a real temporary folder, where an empty
 * text from saveFolderProblem means that the folder is ready.
 */
#include "saves/save_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "support/file_bytes.h"
#include "support/qstring_print.h"

namespace {

TEST(SaveFolder, InstalledInTheDataFolderPortableBesideTheSettings) {
    EXPECT_EQ(savesRootFor("/home/me/.config/tarvolin", false, "/home/me/.local/share"),
              "/home/me/.local/share/tarvolin/saves");
    // With the portable flag true, the third argument has no effect on the path.
    EXPECT_EQ(savesRootFor("/media/stick/Tarvolin", true, "/home/me/.local/share"),
              "/media/stick/Tarvolin/saves");
    EXPECT_EQ(setSaveFolder("/home/me/.local/share/tarvolin/saves", "Eviternity MAP08"),
              "/home/me/.local/share/tarvolin/saves/Eviternity MAP08");
}

TEST(SaveFolder, TheDataFolderIsTheUsers) {
    QTemporaryDir data;
    // The environment belongs to the whole process, so the variable is removed again at the end,
    // before other tests run.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    EXPECT_EQ(savesRoot("/anywhere", false), data.filePath("tarvolin/saves"));
    qunsetenv("XDG_DATA_HOME");
}

// An escape is "%" and two capital hex digits, and "%" itself becomes "%25". A dot is escaped only
// as the first or last character, so "../up" keeps its second dot. Device names such as "CON" get
// their first letter escaped, also before an extension, but "Console" stays. An empty name gives a
// lone "%", which no escaped name can equal.
TEST(SaveFolder, NamesBecomeOneSafeFolderName) {
    struct Case {
        QString name, folder;
    } cases[] = {
        {"Eviternity", "Eviternity"},
        {"Sunlust (MAP 30)", "Sunlust (MAP 30)"},
        {"Café — Ä", "Café — Ä"},
        {"a/b", "a%2Fb"},
        {"../up", "%2E.%2Fup"},
        {"..", "%2E%2E"},
        {".", "%2E"},
        {".hidden", "%2Ehidden"},
        {QString("nul") + QChar(0) + "byte", "nul%00byte"},
        {"tab\there\nline", "tab%09here%0Aline"},
        {"100%", "100%25"},
        {"a\\b:c*d?e\"f<g>h|i~j", "a%5Cb%3Ac%2Ad%3Fe%22f%3Cg%3Eh%7Ci%7Ej"},
        {"trailing dot.", "trailing dot%2E"},
        {"trailing blank ", "trailing blank%20"},
        {"CON", "%43ON"},
        {"lpt1.wad", "%6Cpt1.wad"},
        {"Console", "Console"},
        {"", "%"},
    };
    for (const Case& c : cases) EXPECT_EQ(setFolderName(c.name), c.folder) << c.name.toStdString();
}

// The names are chosen to meet if an escape were left out: "a/b" gives "a%2Fb", so the name
// "a%2Fb" itself must give "a%252Fb".
TEST(SaveFolder, NamesDifferingOnlyInEscapedCharactersDoNotShareAFolder) {
    const QStringList names = {"a/b",  "a%2Fb", "a%b", "a%25b", "a b",  "a b ", "a\nb", "a\rb",
                               "a\\b", "a:b",   "a.",  "a",     ".a",   "%2Ea", "",     "%",
                               "~",    "%7E",   "CON", "%43ON", "con.", "con"};
    QSet<QString> folders;
    for (const QString& name : names) folders.insert(setFolderName(name));
    // A set drops duplicates, so equal sizes mean that no two names share a folder.
    EXPECT_EQ(folders.size(), names.size());
}

TEST(SaveFolder, ALongNameIsCutAndStaysApart) {
    const QString longName = QString(300, u'x');
    // Differs from longName only in its last character, which the cut removes, so the result must
    // tell the two apart by something other than their shared beginning.
    const QString other = QString(299, u'x') + "y";
    const QString wide = QString(200, QChar(0x00E9));  // two bytes each in UTF-8
    const QString slashes = QString(200, u'/');
    for (const QString& name : {longName, other, wide, slashes}) {
        const QString folder = setFolderName(name);
        // The limit counts UTF-8 bytes after escaping: the 200 slashes would be 600 bytes long,
        // the 200 accented letters 400.
        EXPECT_LE(folder.toUtf8().size(), 143) << folder.toStdString();
        // A replacement character would mean that the cut went through the middle of a two-byte
        // letter.
        EXPECT_FALSE(folder.contains(QChar::ReplacementCharacter)) << folder.toStdString();
        // The tilde marks a cut name. One in the name itself is escaped as "%7E", so the two can't
        // be confused.
        EXPECT_TRUE(folder.contains('~')) << folder.toStdString();
        // The disk takes it.
        QTemporaryDir root;
        EXPECT_TRUE(QDir(root.path()).mkdir(folder)) << folder.toStdString();
    }
    EXPECT_NE(setFolderName(longName), setFolderName(other));
    // The same name must lead to the same folder each time, or a set would lose sight of its
    // saves.
    EXPECT_EQ(setFolderName(longName), setFolderName(longName));
    // A cut never ends in half an escape.
    EXPECT_FALSE(setFolderName(slashes).section('~', 0, 0).contains(QRegularExpression("%.?$")));
}

class SaveFolderProblem : public ::testing::Test {
  protected:
    QTemporaryDir root;
};

TEST_F(SaveFolderProblem, AFolderThatCanBeUsedIsMadeAndLeftEmpty) {
    const QString folder = root.filePath("saves/Set");
    EXPECT_EQ(saveFolderProblem("Set", folder), "");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Hidden files are listed too, so a leftover probe with a leading dot would also show.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// The link points to a folder that exists and could be written, and is refused all the same.
TEST_F(SaveFolderProblem, ALinkOrAFileInItsPlaceIsNamed) {
    ASSERT_TRUE(QDir().mkpath(root.filePath("elsewhere")));
    ASSERT_TRUE(QFile::link(root.filePath("elsewhere"), root.filePath("Linked")));
    writeBytes(root.filePath("File"), "x");
    const QString link = saveFolderProblem("Linked", root.filePath("Linked"));
    EXPECT_TRUE(link.contains("\"Linked\"")) << link.toStdString();
    EXPECT_TRUE(link.contains(root.filePath("Linked") + ":")) << link.toStdString();
    EXPECT_TRUE(link.contains("it is a link (to " + root.filePath("elsewhere") + ")"))
        << link.toStdString();
    const QString file = saveFolderProblem("File", root.filePath("File"));
    EXPECT_TRUE(file.contains(root.filePath("File"))) << file.toStdString();
    EXPECT_TRUE(file.contains("a file of that name is in its place")) << file.toStdString();
    // The check must leave a file it finds in the way untouched.
    EXPECT_EQ(readBytes(root.filePath("File")), "x");
}

}  // namespace

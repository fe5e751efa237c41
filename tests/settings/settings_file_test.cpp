/*
 * Exercises reading and writing single settings against real files in temporary folders. A read
 * returns the value or the given default and also leaves it in a buffer of 255 characters, padded
 * with blanks. A write changes one key and keeps the other bytes; when it fails, it gives a reason
 * and leaves the file and its folder as they were. Many tests therefore compare raw bytes and
 * folder listings, not just the value read back, and some put a link, a folder or a pipe where the
 * file should be.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>

#include "settings/profile_file.h"
#include "shared/launcher_state.h"
#include "support/file_bytes.h"

namespace {

// Everything in a folder, so a test can see that no temporary file was left behind.
QStringList entriesOf(const QString& folder) {
    // On Unix the System flag is what makes pipes and links with a missing target appear in the
    // list, and tests below rely on both. The list comes sorted by name, so two of them can be
    // compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

class SettingsFileTest : public ::testing::Test {
  protected:
    // Sets the path without creating the file, so a test starts with no settings file unless it
    // writes one. A failed assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        state.inifile = settingsFilePath(dir.path(), QLatin1Char('/'));
    }

    QStringList folderEntries() const { return entriesOf(dir.path()); }

    QTemporaryDir dir;
    // Holds the path and the buffer that reads fill. The buffer lives on between the reads of one
    // test, so remains of an earlier value would show.
    LauncherState state;
};

TEST(SettingsFilePath, AddsTheSeparatorOnlyWhenMissing) {
    EXPECT_EQ(settingsFilePath("C:\\TARVOLIN", QLatin1Char('\\')), "C:\\TARVOLIN\\TARVOLIN.INI");
    EXPECT_EQ(settingsFilePath("C:\\", QLatin1Char('\\')), "C:\\TARVOLIN.INI");
    EXPECT_EQ(settingsFilePath("/opt/tarvolin", QLatin1Char('/')), "/opt/tarvolin/TARVOLIN.INI");
    EXPECT_EQ(settingsFilePath("/", QLatin1Char('/')), "/TARVOLIN.INI");
    // Only the given separator counts as one.
    EXPECT_EQ(settingsFilePath("C:\\GAMES/", QLatin1Char('\\')), "C:\\GAMES/\\TARVOLIN.INI");
}

TEST_F(SettingsFileTest, MissingFileGivesDefaultThroughBuffer) {
    // The old text has 21 characters and "nogame" has 6, so a read that overwrote the start alone
    // would leave a visible tail. The expected buffer is 6 characters plus 249 blanks, 255 in all.
    state.inibuf = "left over from before";
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "StartUp", "DefaultGame", "nogame"),
              "nogame");
    ASSERT_EQ(state.inibuf.size(), 255);
    EXPECT_EQ(state.inibuf, "nogame" + QString(249, QLatin1Char(' ')));
    EXPECT_FALSE(QFile::exists(state.inifile));
}

TEST_F(SettingsFileTest, ReadsTheFileAfreshEachTime) {
    writeBytes(state.inifile, "[doom2]\r\nnameofexe=C:\\DOOM2\\DOOM2.EXE\r\n");
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"),
              "C:\\DOOM2\\DOOM2.EXE");
    EXPECT_TRUE(state.inibuf.startsWith("C:\\DOOM2\\DOOM2.EXE    "));
    EXPECT_EQ(state.inibuf.size(), 255);

    // The new value is shorter, 9 characters after 18, so the check below also shows that the rest
    // of the old one was blanked: 9 + 246 = 255.
    writeBytes(state.inifile, "[doom2]\r\nnameofexe=D:\\D2.EXE\r\n");
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"),
              "D:\\D2.EXE");
    EXPECT_EQ(state.inibuf, "D:\\D2.EXE" + QString(246, QLatin1Char(' ')));

    ASSERT_TRUE(QFile::remove(state.inifile));
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"), "nogame");
}

TEST_F(SettingsFileTest, LongValueFillsTheBufferTo254) {
    writeBytes(state.inifile, "[a]\r\nk=" + QByteArray(300, 'z') + "\r\n");
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "a", "k", ""),
              QString(254, QLatin1Char('z')));
    // The last of the 255 places stays blank, so 254 characters is the longest value that comes
    // back whole.
    EXPECT_EQ(state.inibuf, QString(254, QLatin1Char('z')) + QLatin1Char(' '));
}

TEST_F(SettingsFileTest, NewFileHoldsExactlyTheOneKey) {
    QString reason;
    ASSERT_TRUE(WriteSetting(state.inifile, "doom2", "dirofexe", "C:\\DOOM2", &reason))
        << reason.toStdString();
    EXPECT_EQ(readBytes(state.inifile), "[doom2]\r\ndirofexe=C:\\DOOM2\r\n");
    EXPECT_EQ(folderEntries(), QStringList{"TARVOLIN.INI"});
}

TEST_F(SettingsFileTest, WrittenValuesReadBackUnchanged) {
    writeBytes(state.inifile, "; kept\n[StartUp]\nDefaultGame=doom2\n\n[doom2]\nnameofexe=old\n");
    // Each value replaces the one before it, so lengths go up and down. The empty string must read
    // back as empty and not as the default, because the key exists; semicolon, hash and equals
    // sign are plain text inside a value; and 254 characters just fit the buffer.
    const QString values[] = {
        "C:\\DOOM2\\DOOM2.EXE",
        "C:\\\\DUKE3D.EXE",  // a game in a drive's root
        "C:\\",
        "",
        "a;b #c=d",
        "/home/gamer/Spiele/Größe ünd Ärger/doom2.exe",
        QString(254, QLatin1Char('p')),
    };
    for (const QString& value : values) {
        for (const char* key : {"nameofexe", "diroflevels"}) {
            QString reason;
            ASSERT_TRUE(WriteSetting(state.inifile, "doom2", key, value, &reason))
                << reason.toStdString();
            EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", key, "nogame"), value)
                << key;
        }
        QString reason;
        // The file has no sw section at first: the first round has to create it, and the later
        // ones replace its key.
        ASSERT_TRUE(WriteSetting(state.inifile, "sw", "dirofexe", value, &reason))
            << reason.toStdString();
        EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "sw", "dirofexe", "nogame"), value);
    }
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "StartUp", "DefaultGame", "nogame"),
              "doom2");
    EXPECT_TRUE(readBytes(state.inifile).startsWith("; kept\n[StartUp]\nDefaultGame=doom2\n\n"));
    EXPECT_EQ(folderEntries(), QStringList{"TARVOLIN.INI"});
}

TEST_F(SettingsFileTest, ReplaceKeepsTheFilePermissions) {
    writeBytes(state.inifile, "[a]\r\nk=1\r\n");
    // Qt reports the rights of the owner and those of the current user as separate flags, so both
    // are listed for the comparison at the end to match.
    const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                       QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(state.inifile, perms));
    ASSERT_TRUE(WriteSetting(state.inifile, "a", "k", "2"));
    EXPECT_EQ(readBytes(state.inifile), "[a]\r\nk=2\r\n");
    EXPECT_EQ(QFile::permissions(state.inifile), perms);
}

struct FailedWrite {
    const char* name;
    // Runs inside the test, once the temporary folder exists, and sets up the state in which the
    // write has to fail.
    std::function<QString(const QString& folder)> prepare;  // gives the file to write
    QString value;
};

const QByteArray kBefore = "[doom2]\r\nnameofexe=C:\\DOOM2\\DOOM2.EXE\r\n";

const FailedWrite kFailedWrites[] = {
    {"read_only_file",
     [](const QString& folder) {
         const QString file = folder + "/TARVOLIN.INI";
         writeBytes(file, kBefore);
         // The folder stays writable, so a writer that swaps in a new file could get past this on
         // Unix. The write must respect the permissions of the file itself.
         QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup);
         return file;
     },
     "D:\\X.EXE"},
    {"missing_folder", [](const QString& folder) { return folder + "/gone/TARVOLIN.INI"; },
     "D:\\X.EXE"},
    {"value_with_line_break",
     [](const QString& folder) {
         // Written as it is, this value would end its line early and add a StartUp section of its
         // own to the file.
         const QString file = folder + "/TARVOLIN.INI";
         writeBytes(file, kBefore);
         return file;
     },
     "D:\\X.EXE\r\n[StartUp]\r\nDefaultGame=doom"},
    {"value_with_lf_into_new_file", [](const QString& folder) { return folder + "/TARVOLIN.INI"; },
     "a\nb"},
    {"folder_in_place_of_file",
     [](const QString& folder) {
         const QString file = folder + "/TARVOLIN.INI";
         QDir(folder).mkdir("TARVOLIN.INI");
         writeBytes(file + "/inside", kBefore);
         return file;
     },
     "D:\\X.EXE"},
};

void PrintTo(const FailedWrite& c, std::ostream* os) { *os << c.name; }

class SettingsWriteFails : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(SettingsWriteFails, LeavesTheFileAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = GetParam().prepare(dir.path());
    // Taken after prepare has run, so the comparison covers what the write does and not the setup.
    const QStringList entriesBefore = entriesOf(dir.path());
    const bool existed = QFile::exists(file);
    const QByteArray before = readBytes(file);

    QString reason;
    EXPECT_FALSE(WriteSetting(file, "doom2", "nameofexe", GetParam().value, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(QFile::exists(file), existed);
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(entriesOf(dir.path()), entriesBefore);
    // The reason is optional, and a failure has to be reported the same way without it.
    EXPECT_FALSE(WriteSetting(file, "doom2", "nameofexe", GetParam().value));  // no reason asked
}

// The name field becomes the end of the test's name, so it must be unique among the cases and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsWriteFails, ::testing::ValuesIn(kFailedWrites),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
TEST_F(SettingsFileTest, FolderWithoutWritePermissionRefusesTheWrite) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
    writeBytes(state.inifile, kBefore);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    QString reason;
    EXPECT_FALSE(WriteSetting(state.inifile, "doom2", "nameofexe", "D:\\X.EXE", &reason));
    // Write permission comes back before the remaining checks, since the temporary folder could
    // not be emptied without it. The write above is checked with EXPECT for the same reason: a
    // failure must not skip this line.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readBytes(state.inifile), kBefore);
}

#endif

// A settings file kept elsewhere (a synced folder) and linked beside the program: the save
// changes the file the links lead to, in its own folder, and the links stay links.
TEST_F(SettingsFileTest, ALinkedFileIsChangedWhereItLivesAndTheLinkStays) {
    QTemporaryDir synced;
    ASSERT_TRUE(synced.isValid());
    const QString real = synced.filePath("tarvolin-settings.ini");
    writeBytes(real, kBefore);
    // Two links in a row, the second one relative, as a user's dot-files often are.
    const QString middle = synced.filePath("current.ini");
    // A relative target counts from the folder that holds the link, not from the working folder,
    // so the chain resolves only if each step is followed from its own place.
    ASSERT_TRUE(QFile::link("tarvolin-settings.ini", middle));
    ASSERT_TRUE(QFile::link(middle, state.inifile));

    // The second save shows that the chain still works after the first. Had the first one put a
    // plain file in place of the link, the linked file would miss the second value.
    for (const char* value : {"D:\\X.EXE", "E:\\Y.EXE"}) {
        QString reason;
        ASSERT_TRUE(WriteSetting(state.inifile, "doom2", "nameofexe", value, &reason))
            << reason.toStdString();
        EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"), value);
        EXPECT_EQ(readBytes(real), "[doom2]\r\nnameofexe=" + QByteArray(value) + "\r\n");
    }
    EXPECT_TRUE(QFileInfo(state.inifile).isSymbolicLink());
    EXPECT_TRUE(QFileInfo(middle).isSymbolicLink());
    EXPECT_EQ(folderEntries(), QStringList{"TARVOLIN.INI"});
    EXPECT_EQ(entriesOf(synced.path()), QStringList({"current.ini", "tarvolin-settings.ini"}));
}

// A link whose file is gone (a synced folder not mounted yet) is not turned into a file of
// its own: the user is told, and the link waits for its folder to come back.
TEST_F(SettingsFileTest, ALinkToNothingIsToldAndNothingIsWritten) {
    const QString gone = dir.filePath("not mounted/tarvolin.ini");
    ASSERT_TRUE(QFile::link(gone, state.inifile));
    // The first round has neither the folder nor the file. The second creates the folder, so a
    // write through the link would now be possible and must still be refused.
    for (const QString& folder : {QString(), dir.filePath("not mounted")}) {
        if (!folder.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        QString reason;
        EXPECT_FALSE(WriteSetting(state.inifile, "doom2", "nameofexe", "D:\\X.EXE", &reason));
        // The message has to name the place the link leads to, not the link itself.
        EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(gone))) << reason.toStdString();
        EXPECT_TRUE(reason.contains("does not exist")) << reason.toStdString();
        EXPECT_TRUE(QFileInfo(state.inifile).isSymbolicLink());
        EXPECT_FALSE(QFileInfo::exists(gone));
        EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"),
                  "nogame");
    }
    EXPECT_TRUE(entriesOf(dir.filePath("not mounted")).isEmpty());
}

// Files that no editor would leave, but a damaged disk or a wrong file might.
TEST_F(SettingsFileTest, FolderInPlaceOfTheFileReadsAsMissing) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("TARVOLIN.INI"));
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "StartUp", "DefaultGame", "nogame"),
              "nogame");
}

#ifndef _WIN32
TEST_F(SettingsFileTest, PipeInPlaceOfTheFileNeitherBlocksNorIsWritten) {
    // Opening a pipe for reading normally waits until some process opens it for writing. Nobody
    // does so here, so a plain open would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(state.inifile).constData(), 0644), 0);
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "StartUp", "DefaultGame", "nogame"),
              "nogame");
    QString reason;
    EXPECT_FALSE(WriteSetting(state.inifile, "StartUp", "DefaultGame", "doom", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(folderEntries(), QStringList{"TARVOLIN.INI"});
}

#endif

TEST_F(SettingsFileTest, BinaryGarbageIsReadAndKept) {
    QByteArray garbage(64 * 1024, '\0');
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator random(20240601);
    for (char& c : garbage) c = char(random.bounded(256));
    garbage += QByteArray(100, '\0');
    writeBytes(state.inifile, garbage);

    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"), "nogame");
    ASSERT_TRUE(WriteSetting(state.inifile, "doom2", "nameofexe", "C:\\D.EXE"));
    // The trailing NULs belong to the old content too: the new section has to go behind them, not
    // in their place.
    EXPECT_TRUE(readBytes(state.inifile).startsWith(garbage));
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"),
              "C:\\D.EXE");
}

TEST_F(SettingsFileTest, HugeLinesAndManyLines) {
    // A single line of 10 MB, then the section behind it.
    writeBytes(state.inifile, QByteArray(10 * 1024 * 1024, '=') + "\r\n[a]\r\nk=v\r\n");
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "a", "k", ""), "v");
    // A value of 10 MB is cut like any other.
    writeBytes(state.inifile, "[a]\r\nk=" + QByteArray(10 * 1024 * 1024, 'q'));
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "a", "k", ""),
              QString(254, QLatin1Char('q')));
    // A million lines ended by CR alone.
    QByteArray many = "[a]\r";
    // The key stands behind a million others in the same section, so it is found only if a lone CR
    // counts as a line end and the search reads on to the last line.
    for (int i = 0; i < 1000000; ++i) many += "x=1\r";
    many += "k=last\r";
    writeBytes(state.inifile, many);
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "a", "k", ""), "last");
    ASSERT_TRUE(WriteSetting(state.inifile, "a", "new", "1"));
    // The added line ends with CR alone, as the lines before it do, and goes to the end of its
    // section.
    EXPECT_EQ(readBytes(state.inifile), many + "new=1\r");
}

}  // namespace

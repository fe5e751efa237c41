// The settings file when things go wrong: damaged contents, a folder in its place, and a
// writer killed in the middle of a write. Whatever happens, a read gives a value or the
// default, and no setting or byte that was in the file goes missing.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <cstddef>
#include <ostream>
#include <string>

#include "settings/profile_file.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"
#include "support/file_bytes.h"

namespace {

QByteArray repeated(const QByteArray& unit, qsizetype size) {
    QByteArray out;
    out.reserve(size + unit.size());
    while (out.size() < size) out += unit;
    return out;
}

// Bytes that mean something to the profile reader, in random order: brackets, equals signs,
// semicolons, blanks, line breaks and NULs, and two letters that spell short names.
QByteArray profileNoise(qsizetype size) {
    static const char kAlphabet[] = {'[', ']', '=', ';', ' ', '\t', '\r', '\n', '\0', 'a', 'd'};
    QRandomGenerator random(4711);
    QByteArray out(size, '\0');
    for (char& c : out) c = kAlphabet[random.bounded(int(sizeof kAlphabet))];
    return out;
}

constexpr qsizetype kTenMegabytes = 10 * 1024 * 1024;

// Literal bytes, NULs included.
template <std::size_t N>
QByteArray bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

struct DamagedFile {
    const char* name;
    QByteArray (*content)();  // made when the case runs: some are ten megabytes
    // A key that reads the same before and after the write; none when empty.
    const char* keptSection = "";
    const char* keptKey = "";
    const char* keptValue = "";
};

// None of these holds a doom2 section the reader would find.
const DamagedFile kDamagedFiles[] = {
    // What a file system can leave of a file that was being written when the power went.
    {"zeros_after_a_crash", [] { return QByteArray(64 * 1024, '\0'); }},
    {"zeros_inside_a_section",
     [] {
         return "[sw]\r\ndirofexe=C:\\SW\r\n" + QByteArray(4096, '\0') +
                "\r\nnameofexe=C:\\SW\\SW.EXE\r\n";
     },
     "sw", "nameofexe", "C:\\SW\\SW.EXE"},
    {"zeros_in_names",
     [] {
         return bytes(
             "[doo\0m2]\r\nnameofexe=a\r\n\0[doom2]\r\nnameofexe=b\r\n"
             "[sw]\r\nk\0=c\r\nk=d\r\n");
     },
     "sw", "k", "d"},
    {"ten_megabytes_of_brackets", [] { return QByteArray(kTenMegabytes, '['); }},
    {"ten_megabytes_in_one_line",
     [] { return "[sw]\r\nk=v\r\n" + repeated("x=1 [doom2] ", kTenMegabytes); }, "sw", "k", "v"},
    {"ten_megabytes_of_line_breaks",
     [] { return "[sw]\r\nk=v" + repeated("\r\n\n\r", kTenMegabytes); }, "sw", "k", "v"},
    {"profile_characters_at_random", [] { return profileNoise(256 * 1024); }},
};

void PrintTo(const DamagedFile& c, std::ostream* os) { *os << c.name; }

class DamagedSettingsFile : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedSettingsFile, ReadsDefaultsAndTakesAWriteKeepingEveryByte) {
    const DamagedFile& c = GetParam();
    const QByteArray content = c.content();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LauncherState state;
    state.inifile = settingsFilePath(dir.path(), QLatin1Char('/'));
    writeBytes(state.inifile, content);

    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"), "nogame");
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "StartUp", "DefaultGame", "nogame"),
              "nogame");
    if (*c.keptKey) {
        EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, c.keptSection, c.keptKey, "nogame"),
                  c.keptValue);
    }

    QString reason;
    ASSERT_TRUE(WriteSetting(state.inifile, "doom2", "nameofexe", "C:\\DOOM2\\DOOM2.EXE", &reason))
        << reason.toStdString();
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"),
              "C:\\DOOM2\\DOOM2.EXE");
    if (*c.keptKey) {
        EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, c.keptSection, c.keptKey, "nogame"),
                  c.keptValue);
    }
    const QByteArray after = readBytes(state.inifile);
    // The new section goes after everything that was there.
    EXPECT_TRUE(after.startsWith(content));
    EXPECT_LT(after.size() - content.size(), 64);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSettingsFile, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFolderInPlace, ReadsDefaultsAndLeavesTheFolderAsItIs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LauncherState state;
    state.inifile = settingsFilePath(dir.path(), QLatin1Char('/'));
    ASSERT_TRUE(QDir().mkpath(state.inifile + "/doom2"));
    const QByteArray inside = "[doom2]\r\nnameofexe=C:\\DOOM2\\DOOM2.EXE\r\n";
    writeBytes(state.inifile + "/TARVOLIN.INI", inside);
    const auto entries = [&] {
        return QDir(state.inifile)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList before = entries();

    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "StartUp", "DefaultGame", "nogame"),
              "nogame");
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"), "nogame");
    EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "dirofexe", ""), "");
    QString reason;
    EXPECT_FALSE(WriteSetting(state.inifile, "doom2", "nameofexe", "D:\\X.EXE", &reason));
    EXPECT_TRUE(reason.contains("TARVOLIN.INI")) << reason.toStdString();

    EXPECT_TRUE(QFileInfo(state.inifile).isDir());
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(readBytes(state.inifile + "/TARVOLIN.INI"), inside);
    EXPECT_TRUE(QFileInfo(state.inifile + "/doom2").isDir());
}

// A settings file of a user with every game set up and many keys of other tools: large
// enough that a kill often lands in the middle of a write.
QByteArray wellUsedSettings() {
    QByteArray out = "; Settings of Tarvolin Front End\r\n[StartUp]\r\nDefaultGame=hexen\r\n";
    for (const char* game : {"doom", "doom2", "heretic", "hexen", "duke3d", "blood", "sw"}) {
        const QByteArray g(game);
        const QByteArray upper = g.toUpper();
        out += "\r\n[" + g + "]\r\n";
        out += "nameofexe=C:\\" + upper + "\\" + upper + ".EXE\r\n";
        out += "dirofexe=C:\\" + upper + "\r\ndriveofexe=C:\\\r\n";
        out += "diroflevels=C:\\" + upper + "\\LEVELS\\\r\n";
        for (int i = 0; i < 30; ++i)
            out +=
                "tool" + QByteArray::number(i) + "=" + QByteArray(200, char('a' + i % 26)) + "\r\n";
    }
    return out;
}

QStringList besideTheFile(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Reads the writer's round numbers until it has finished the given round.
bool waitForRound(QProcess& writer, int round) {
    for (;;) {
        while (writer.canReadLine()) {
            if (writer.readLine().trimmed().toInt() >= round) return true;
        }
        // Only a guard against a writer that hangs; it reports a round every few milliseconds.
        if (!writer.waitForReadyRead(30000)) return false;
    }
}

TEST(SettingsWriteKilled, FileAlwaysHoldsTheOldOrTheNewValueOfEachKey) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = settingsFilePath(dir.path(), QLatin1Char('/'));
    const QByteArray original = wellUsedSettings();
    writeBytes(file, original);

    // Two keys of one section switch between values of different lengths, so that a write
    // cut short cannot pass for a whole one.
    const QByteArray exe[2] = {"C:\\HEXEN\\HEXEN.EXE", "D:\\SPIELE\\HEXEN DEATHKINGS\\HEXDD.EXE"};
    const QByteArray levels[2] = {"C:\\HEXEN\\LEVELS\\", "E:\\"};
    QList<QByteArray> possible;  // the four files the writes can leave
    for (const QByteArray& e : exe) {
        for (const QByteArray& l : levels) {
            const auto withExe = profileWithValue(original, "hexen", "nameofexe", e);
            ASSERT_TRUE(withExe);
            const auto both = profileWithValue(*withExe, "hexen", "diroflevels", l);
            ASSERT_TRUE(both);
            possible.append(*both);
        }
    }
    ASSERT_TRUE(possible.contains(original));

    QRandomGenerator random(20240617);
    int killsWithLock = 0, killsWithTemporary = 0;
    LauncherState state;
    state.inifile = file;
    for (int kill = 0; kill < 30; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        QProcess writer;
        writer.start(
            SETTINGS_WRITER_PATH,
            {file, "hexen", "nameofexe", QString::fromLatin1(exe[0]), QString::fromLatin1(exe[1]),
             "diroflevels", QString::fromLatin1(levels[0]), QString::fromLatin1(levels[1])});
        ASSERT_TRUE(writer.waitForStarted(30000)) << writer.errorString().toStdString();
        // At least one round has changed the file; then the kill comes after a varied pause.
        ASSERT_TRUE(waitForRound(writer, 1 + int(random.bounded(3))))
            << writer.readAllStandardError().toStdString();
        QThread::usleep(random.bounded(8000));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(30000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit)
            << "the writer stopped on its own: " << writer.readAllStandardError().toStdString();

        const QByteArray now = readBytes(file);
        ASSERT_TRUE(possible.contains(now))
            << "a file of " << now.size() << " bytes that no whole write leaves";
        const QString readExe =
            ReadSetting(state.inifile, state.inibuf, "hexen", "nameofexe", "nogame");
        EXPECT_TRUE(readExe == QLatin1String(exe[0]) || readExe == QLatin1String(exe[1]));
        EXPECT_EQ(ReadSetting(state.inifile, state.inibuf, "doom2", "nameofexe", "nogame"),
                  "C:\\DOOM2\\DOOM2.EXE");

        // The next save, once the killed one's leftovers are old enough that no writer can
        // still be at work on them, takes over its lock and leaves nothing of it behind.
        const QStringList left = besideTheFile(dir.path());
        if (left.contains("TARVOLIN.INI.lock")) ++killsWithLock;
        if (left.size() > (left.contains("TARVOLIN.INI.lock") ? 2 : 1)) ++killsWithTemporary;
        for (const QString& name : left) {
            if (name == "TARVOLIN.INI") continue;
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                          QFileDevice::FileModificationTime);
        }
        // A value the file already holds, so it stays one that the writes can leave.
        QString reason;
        ASSERT_TRUE(WriteSetting(file, "doom2", "dirofexe", "C:\\DOOM2", &reason))
            << reason.toStdString();
        EXPECT_EQ(besideTheFile(dir.path()), QStringList{"TARVOLIN.INI"})
            << "left before: " << left.join(' ').toStdString();
    }
    // Otherwise the kills all came between saves, and the cleanup was never shown to work.
    EXPECT_GT(killsWithLock, 0);
    EXPECT_GT(killsWithTemporary, 0);
}

}  // namespace

// The command tail a DOS program receives: byte for byte the classic line behind the program,
// with host paths as DOS paths, within what DOS and DOSBox's shell allow.
#include "dos/dos_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "dos/argument_spans.h"
#include "platform/command_line.h"
#include "support/file_bytes.h"

namespace {

// Runs dosLine on command tails written with host paths and compares the DOS program name, the
// tail, the error text and any generated text files. The fixture lays out a temporary game folder
// holding DOOM2.EXE, and the plan turns paths inside that folder into C: paths and files from
// elsewhere into D: paths. A test creates its files with make, builds a tail from their paths and
// passes it to line, which also records in the shared plan what has to be staged or copied back.
// The last two tests need no plan: they check the doubling of percent signs and the splitting of
// text into argument spans.
class DosLineTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString game;
    QString exe;
    StagingPlan plan;

    // The program has to lie inside plan.gameFolder, since the tests expect it as C:\DOOM2.EXE.
    void SetUp() override {
        game = dir.filePath("doom2");
        QDir().mkpath(game);
        exe = game + "/DOOM2.EXE";
        writeBytes(exe, "MZ");
        plan.gameFolder = game;
    }
    QString make(const QString& relative, const QByteArray& content = "x") {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, content);
        return path;
    }
    // The plan is the fixture's own and keeps what a call adds, so a test can read plan.copyBacks
    // afterwards.
    DosLine line(const QString& tail, LongTail longTail = LongTail::ResponseFile) {
        return dosLine(plan, exe, tail, longTail);
    }
};

TEST_F(DosLineTest, PathsBecomeDosPathsAndEverythingElseStaysByteForByte) {
    const QString level = make("my levels/Big Map.wad");
    const QString inside = make("doom2/E1.WAD");
    const QString tail = "  -file " + quoteArgument(level) + ' ' + inside +
                         "   -skill 3 -warp 1 \"quoted text\" 'x' ^&;,=~!#$()[]{}+ \t-turbo 100  ";
    // The two leading blanks and the inner runs of blanks survive, while the two trailing ones are
    // dropped. The quotes around the level's path go too, as BIGMAP.WAD has no blank left.
    const DosLine got = line(tail);
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.program, "C:\\DOOM2.EXE");
    EXPECT_EQ(got.tail,
              "  -file D:\\BIGMAP.WAD C:\\E1.WAD   -skill 3 -warp 1 \"quoted text\" 'x' "
              "^&;,=~!#$()[]{}+ \t-turbo 100");
}

TEST_F(DosLineTest, AFileGluedToABuildEngineSwitchBecomesADosPathBehindTheSwitch) {
    const QString con = make("my cons/Game Rules.con");
    const QString grp = make("grps/EXTRA.GRP");
    QDir().mkpath(dir.filePath("demos"));
    // Only the folder of demo one.dmo exists, not the file, so it is taken as output: it goes to
    // D:\OUT and is noted for copying back under its long name. "Game Rules" loses its blank and
    // is cut to eight letters, GAMERULE.
    const DosLine got =
        line("  -map x /v1 /l2 /s3 /r" + quoteArgument(dir.filePath("demos/demo one.dmo")) + " /x" +
                 quoteArgument(con) + " /g" + grp,
             LongTail::Refuse);
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.tail,
              "  -map x /v1 /l2 /s3 /rD:\\OUT\\DEMOONE.DMO /xD:\\GAMERULE.CON /gD:\\EXTRA.GRP");
    ASSERT_EQ(plan.copyBacks.size(), 1);
    EXPECT_TRUE(plan.copyBacks[0].exact);
    EXPECT_EQ(plan.copyBacks[0].longBase, "demo one.dmo");
}

TEST_F(DosLineTest, TheTailFollowsTheLimitsOfDos) {
    struct Case {
        const char* name;
        QString tail;
        LongTail longTail;
        QString expected;  // the tail received, or "@" for a response file, or "!" for a refusal
    };
    // With a blank in front this makes 126 characters, the longest tail that passes; one more
    // letter makes 127 and tips the case over.
    const QString a125(125, 'a');
    const QList<Case> cases{
        {"empty", "", LongTail::Refuse, ""},
        {"blanks only", "   ", LongTail::Refuse, ""},
        {"126 with its blank", ' ' + a125, LongTail::Refuse, ' ' + a125},
        {"126 and trailing blanks", ' ' + a125 + "    ", LongTail::Refuse, ' ' + a125},
        {"127 for a Doom-engine game", ' ' + a125 + 'b', LongTail::ResponseFile, "@"},
        {"127 for a Build-engine game", ' ' + a125 + 'b', LongTail::Refuse, "!"},
        {"a blank is put in front", "-file x", LongTail::Refuse, " -file x"},
        {"percent signs pass", " -name 100%", LongTail::Refuse, " -name 100%"},
        {"redirection outside quotes", " -a x>y", LongTail::Refuse, "!"},
        {"pipe outside quotes", " -a |more", LongTail::ResponseFile, "!"},
        {"redirections inside quotes", " -name \"<a|b>\"", LongTail::Refuse, " -name \"<a|b>\""},
    };
    for (const Case& c : cases) {
        // A new plan for each case, because dosLine changes the plan it is given and names from
        // one case could alter the next.
        StagingPlan fresh;
        fresh.gameFolder = game;
        const DosLine got = dosLine(fresh, exe, c.tail, c.longTail);
        if (c.expected == "!") {
            EXPECT_NE(got.error, "") << c.name;
        } else if (c.expected == "@") {
            EXPECT_EQ(got.error, "") << c.name;
            EXPECT_EQ(got.tail, " @D:\\TARVOLIN.RSP") << c.name;
            ASSERT_EQ(got.texts.size(), 1) << c.name;
            // The response file holds the tail without its leading blank, here 126 characters.
            EXPECT_EQ(got.texts[0].text, c.tail.mid(1)) << c.name;
        } else {
            EXPECT_EQ(got.error, "") << c.name;
            EXPECT_EQ(got.tail, c.expected) << c.name;
        }
    }
}

TEST_F(DosLineTest, ARefusedLongLineSaysHowLongItIsAndWhatToDrop) {
    // One blank and 140 letters make 141, which is 15 over the limit of 126.
    const DosLine got = line(' ' + QString(140, 'm'), LongTail::Refuse);
    EXPECT_TRUE(got.error.contains("DOOM2.EXE")) << got.error.toStdString();
    EXPECT_TRUE(got.error.contains("141 characters")) << got.error.toStdString();
    EXPECT_TRUE(got.error.contains("at most 126")) << got.error.toStdString();
    EXPECT_TRUE(got.error.contains("drop 15 characters")) << got.error.toStdString();
}

TEST_F(DosLineTest, TheLengthCountsTheDosPathsNotTheHostPaths) {
    // Far over 126 characters on the host, well under once the paths are DOS paths.
    QString tail = " -file";
    for (int i = 0; i < 6; ++i)
        tail += ' ' + quoteArgument(
                          make(QString("a rather long folder name/level number %1.wad").arg(i)));
    ASSERT_GT(tail.size(), 300);
    // Six arguments of 16 characters behind " -file" come to 102, so even Refuse lets the line
    // through. The first file gets the plain eight letters LEVELNUM; the later ones would clash
    // with it and get six letters and a number.
    const DosLine got = line(tail, LongTail::Refuse);
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.tail,
              " -file D:\\LEVELNUM.WAD D:\\LEVELN~1.WAD D:\\LEVELN~2.WAD D:\\LEVELN~3.WAD "
              "D:\\LEVELN~4.WAD D:\\LEVELN~5.WAD");
}

TEST_F(DosLineTest, AResponseFileIsGivenAsATranslatedCopy) {
    const QString level = make("my levels/Big Map.wad");
    const QString response =
        make("doom2/default.res", ("-file " + quoteArgument(level) + "   -skill 3\r\n").toUtf8());
    // The response file lies in the game folder, yet the program gets a D: path, because it must
    // read the translated copy and not the original. Blanks and the line end inside the copy stay
    // as they were.
    const DosLine got = line(" @" + quoteArgument(response));
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.tail, " @D:\\DEFAULT.RES");
    ASSERT_EQ(got.texts.size(), 1);
    EXPECT_EQ(got.texts[0].name, "DEFAULT.RES");
    EXPECT_EQ(got.texts[0].text, "-file D:\\BIGMAP.WAD   -skill 3\r\n");
}

TEST_F(DosLineTest, APercentSignIsDoubledOnTheAutoexecLine) {
    // A batch file reads %PATH% as a variable and %% as one percent sign, so doubling brings the
    // text through unchanged.
    EXPECT_EQ(autoexecTail(" -name 100% %PATH% %%"), " -name 100%% %%PATH%% %%%%");
}

TEST(ArgumentSpans, SplitLikeTheStartCodeAndKnowWhereEachArgumentStands) {
    const QStringList lines{"a b  c",         "\"a b\" c",
                            "x\\\"y z",       "\"a\"\"b\" c",
                            "a\\\\\"b c\" d", "  \t-file \"/home/me/My Maps/x.wad\"  -skill 3 ",
                            "\"\" x",         ""};
    for (const QString& text : lines) {
        QStringList values;
        // A span has to include its quotes: "a b" cut out without them would read as two
        // arguments.
        for (const ArgumentSpan& span : argumentSpans(text)) {
            values << span.value;
            // The span's own text reads as that one argument.
            EXPECT_EQ(splitCommandLine(text.mid(span.begin, span.end - span.begin)),
                      QStringList{span.value})
                << text.toStdString();
        }
        // Comparing the whole list finds a missed or surplus argument, which the check of single
        // spans can't see.
        EXPECT_EQ(values, splitCommandLine(text)) << text.toStdString();
    }
}

}  // namespace

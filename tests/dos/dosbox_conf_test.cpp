// The generated DOSBox configuration and what its lines leave behind.
#include "dos/dosbox_conf.h"

#include <gtest/gtest.h>

namespace {

// Compares generated text without starting DOSBox. dosboxConfText joins the user's sections, the
// network lines and an autoexec that mounts both folders, runs the program and calls the result
// batch. errorLevelBatch produces the text of such a batch, and errorLevelFromResult reads back
// the numbers it leaves. isMountable and withoutAutoexec vet what comes from outside: the folder
// path and the user's own configuration.
TEST(DosboxConf, MountsRunsWritesTheErrorLevelAndEnds) {
    const DosboxConf conf{.userSections = "[cpu]\ncycles=max\n",
                          .networkLines = {"[ipx]", "ipx=true"},
                          .gameMount = "/cache/1/C",
                          .stagingMount = "/cache/1/D",
                          .autoexecBefore = {"ipxnet startserver 2342"},
                          .program = "C:\\DOOM2.EXE",
                          .tail = " -name 50%",
                          .resultBatch = "D:\\RESULT.BAT",
                          .missingFile = "D:\\MISSING.TXT"};
    const QStringList lines = dosboxConfText(conf).split('\n');
    const QStringList head{"[cpu]",
                           "cycles=max",
                           "[ipx]",
                           "ipx=true",
                           "[autoexec]",
                           "mount c \"/cache/1/C\"",
                           "mount d \"/cache/1/D\"",
                           "c:",
                           "ipxnet startserver 2342",
                           "if not exist C:\\DOOM2.EXE echo C:\\DOOM2.EXE> D:\\MISSING.TXT",
                           "C:\\DOOM2.EXE -name 50%%",
                           "call D:\\RESULT.BAT",
                           "exit",
                           ""};
    EXPECT_EQ(lines, head);
}

// A batch file started without call does not return to its caller, so the result batch and exit
// would not run. The extension is recognised in lower case too.
TEST(DosboxConf, ABatchFileIsCalledSoThatTheLinesAfterItRun) {
    DosboxConf conf;
    conf.program = "C:\\GO.bat";
    conf.tail = " -x";
    EXPECT_TRUE(dosboxConfText(conf).contains("\ncall C:\\GO.bat -x\ncall "));
}

TEST(DosboxConf, TheResultBatchWritesEveryLevelUpToTheErrorLevel) {
    const QStringList lines = errorLevelBatch("D:\\RC.TXT").split("\r\n");
    ASSERT_EQ(lines.size(), 256);
    // "if errorlevel N" holds for N and everything above it, so level 3 writes 1, 2 and 3, the
    // last being the level itself, and level 0 writes nothing.
    EXPECT_EQ(lines[0], "if errorlevel 1 echo 1>> D:\\RC.TXT");
    EXPECT_EQ(lines[254], "if errorlevel 255 echo 255>> D:\\RC.TXT");
    EXPECT_EQ(lines[255], "");
}

TEST(DosboxConf, AMountedFolderHasItsPercentSignsDoubledAndNoQuotes) {
    DosboxConf conf;
    conf.gameMount = "/home/100%/C";
    conf.stagingMount = "/s";
    EXPECT_TRUE(dosboxConfText(conf).contains("mount c \"/home/100%%/C\"\n"));
    EXPECT_TRUE(isMountable("/home/me/.cache/tarvolin/dosbox/1"));
    // The mount line puts the path in quotes, so a quote inside the path would end it early.
    EXPECT_FALSE(isMountable("/home/my \"nick\"/.cache"));
}

TEST(DosboxConf, TheUsersOwnAutoexecIsLeftOut) {
    // Headers match in any case and with stray spaces: [AutoExec] and [autoexec ] each start a
    // dropped part, and the indented [mixer] ends one.
    const QString user =
        "[sdl]\nfullscreen=true\n[AutoExec]\nmount c /games\nc:\n  [mixer]\nrate=48000\n"
        "[autoexec ]\nexit\n[render]\naspect=true";
    EXPECT_EQ(withoutAutoexec(user),
              "[sdl]\nfullscreen=true\n  [mixer]\nrate=48000\n[render]\n"
              "aspect=true");
}

TEST(DosboxConf, TheErrorLevelIsTheLastNumberWritten) {
    EXPECT_EQ(errorLevelFromResult(""), 0);
    EXPECT_EQ(errorLevelFromResult("1\r\n"), 1);
    EXPECT_EQ(errorLevelFromResult("1\r\n2\r\n3\r\n4\r\n5\r\n"), 5);
}

}  // namespace

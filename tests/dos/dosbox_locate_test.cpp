// Where DOSBox and the user's own DOSBox settings are found.
#include "dos/dosbox_locate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "support/file_bytes.h"

namespace {

// Lays out small folder trees in a temporary directory and checks which DOSBox program or
// configuration the lookups return for them, and which hints the message for a missing DOSBox
// holds. The search path and the home folder go in as arguments, so the machine's own DOSBox has
// no say. A stub made by makeProgram counts as a program by its execute permission, which the last
// parameter sets.
QString makeProgram(const QString& folder, const QString& name, bool executable = true) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    writeBytes(path, "#!/bin/sh\n");
    QFile::setPermissions(path, executable ? QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner
                                           : QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

TEST(FindDosbox, LooksForEachNameOnThePathInTurn) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a"), b = dir.filePath("b"), c = dir.filePath("c");
    makeProgram(a, "dosbox-x");
    const QString staging = makeProgram(b, "dosbox-staging");
    makeProgram(c, "dosbox", false);  // not executable: passed over
    const QString path = QStringList{a, b, c}.join(QDir::listSeparator());
    // The name ranks before the folder: dosbox-staging in the second folder beats dosbox-x in the
    // first.
    EXPECT_EQ(findDosbox("", path), staging);
    const QString plain = makeProgram(dir.filePath("d"), "dosbox");
    // Even as the last folder, d wins, since its plain dosbox ranks before dosbox-staging.
    EXPECT_EQ(findDosbox("", path + QDir::listSeparator() + dir.filePath("d")), plain);
    EXPECT_EQ(findDosbox("", dir.filePath("none")), "");
}

TEST(FindDosbox, TheChosenProgramWinsAndAGoneOneIsNotReplaced) {
    QTemporaryDir dir;
    const QString onPath = makeProgram(dir.filePath("bin"), "dosbox");
    const QString chosen = makeProgram(dir.filePath("opt"), "my-dosbox");
    EXPECT_EQ(findDosbox(chosen, dir.filePath("bin")), chosen);
    // Falling back to bin/dosbox here would run another program than the one the user set, so the
    // answer is empty.
    EXPECT_EQ(findDosbox(dir.filePath("opt/gone"), dir.filePath("bin")), "");
    EXPECT_EQ(findDosbox("", dir.filePath("bin")), onPath);
    const QString named = makeProgram(dir.filePath("bin"), "dosbox-x");
    // A chosen name without a folder is looked up on the path, and it beats the plain dosbox lying
    // beside it.
    EXPECT_EQ(findDosbox("dosbox-x", dir.filePath("bin")), named);
    EXPECT_EQ(findDosbox("dosbox-nothere", dir.filePath("bin")), "");
}

TEST(UserDosboxConf, IsTheNewestConfigurationOfThatDosbox) {
    QTemporaryDir home;
    QDir().mkpath(home.filePath(".dosbox"));
    writeBytes(home.filePath(".dosbox/dosbox-0.74-2.conf"), "[sdl]\n");
    // Sets the two files' modification times apart; with equal times neither would be the newer
    // one.
    QThread::msleep(20);
    writeBytes(home.filePath(".dosbox/dosbox-0.74-3.conf"), "[sdl]\n");
    QDir().mkpath(home.filePath(".config/dosbox"));
    writeBytes(home.filePath(".config/dosbox/dosbox-staging.conf"), "[sdl]\n");
    EXPECT_EQ(userDosboxConf("/usr/bin/dosbox", home.path()),
              home.filePath(".dosbox/dosbox-0.74-3.conf"));
    EXPECT_EQ(userDosboxConf("/usr/bin/dosbox-staging", home.path()),
              home.filePath(".config/dosbox/dosbox-staging.conf"));
    EXPECT_EQ(userDosboxConf("/usr/bin/dosbox-x", home.path()), "");
}

TEST(NoDosbox, TheMessageNamesTheProgramAndSaysWhatToDo) {
    const QString text = noDosboxText("DOOM2.EXE", "an MZ DOS program");
    for (const char* part : {"DOOM2.EXE", "an MZ DOS program", "apt install dosbox", "\"DOSBox:\"",
                             "Setup tab", "dosbox-staging"})
        EXPECT_TRUE(text.contains(part)) << part << " in " << text.toStdString();
}

}  // namespace

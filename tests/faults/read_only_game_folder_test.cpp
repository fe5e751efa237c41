// A game folder the user may not write into: the response file and COMMIT's settings file can
// not be written there. Each save says which file, and the folder keeps exactly what it had.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "faults/ordinary_user.h"
#include "support/form_fixture.h"

namespace {

class ReadOnlyGameFolderTest : public FormTest {
  protected:
    // Empty until the test makes the folders; TearDown passes over an empty one, as after a run
    // handed to the child process.
    QString doomDir, dukeDir;

    // Gives the write right back before the base class clears up, since files in a locked folder
    // can not be removed. This also runs after a failed ASSERT.
    void TearDown() override {
        for (const QString& d : {doomDir, dukeDir})
            if (!d.isEmpty())
                QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FormTest::TearDown();
    }

    // Reading and entering stay allowed, so the checks can still list the folder and read its
    // files. A failed ASSERT here leaves only this function, not the test.
    static void lock(const QString& folder) {
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }

    // Hidden files are included, so a temporary file left by a failed save would show. Sorting by
    // name makes two listings comparable.
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    static QString section(const char* name, const QString& dir) {
        return QStringLiteral("[%1]\r\nnameofexe=%2/game.exe\r\ndirofexe=%2\r\ndriveofexe=/\r\n")
            .arg(name, dir);
    }

    // One message, naming the file; the folder as it was.
    void expectRefused(const QString& file, const QString& folder, const QStringList& before,
                       const QByteArray& content) {
        // The messages must hold exactly this one, so a caller drops earlier ones first. For a
        // file that was not there before, content is empty, and it is the listing that shows none
        // was made.
        ASSERT_EQ(host.messages.size(), 1u) << host.messageTexts().join('\n').toStdString();
        EXPECT_TRUE(host.messages[0].text.contains(file + " can not be written: "))
            << host.messages[0].text.toStdString();
        EXPECT_EQ(host.messages[0].title, "Tarvolin");
        EXPECT_EQ(entries(folder), before);
        EXPECT_EQ(readFile(file), content);
        EXPECT_TRUE(host.starts.empty());
        host.messages.clear();
    }
};

TEST_F(ReadOnlyGameFolderTest, TheResponseFileAndCommitsSettingsAreRefusedWithTheFileNamed) {
    if (ranAsOrdinaryUser()) return;
    doomDir = makeDir("doom2");
    dukeDir = makeDir("duke3d");
    makeFile("doom2/default.res", "-file old.wad\r\n");
    writeIni((section("doom2", doomDir) + section("duke3d", dukeDir)).toUtf8());
    load();

    form->optdoom2->click();
    // Listed before locking, with default.res already in it.
    const QStringList doomBefore = entries(doomDir);
    // Only the folder loses its write right, not default.res. Writing into that file in place
    // could still succeed, so the refusal expected below rests on the save needing to create
    // something in the folder.
    lock(doomDir);
    form->btnsaveresponse->click();  // over an existing file
    ASSERT_EQ(host.messages.size(), 2u);
    // Saving a response file reports twice here; the first message is not about the refusal.
    host.messages.erase(host.messages.begin());  // the WAD list
    expectRefused(doomDir + "/default.res", doomDir, doomBefore, "-file old.wad\r\n");
    form->txtresname->setText("new.res");
    form->btnsaveresponse->click();
    ASSERT_EQ(host.messages.size(), 2u);
    host.messages.erase(host.messages.begin());
    expectRefused(doomDir + "/new.res", doomDir, doomBefore, {});

    form->optduke->click();
    form->cboconnect->setEditText("IPX");
    // Set to a value that can be recognised after the refused start.
    form->state.fast = " -fast";
    lock(dukeDir);
    form->btnbuildmulti->click();  // a new commit.dat
    expectRefused(dukeDir + "/commit.dat", dukeDir, {}, {});
    EXPECT_EQ(form->state.fast, " -fast") << "nothing started: the options stay";

    // Unlocked just long enough to put an existing settings file there for the second try.
    QFile::setPermissions(dukeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    makeFile("duke3d/commit.dat", "[Commit]\r\nNUMPLAYERS=2\r\n");
    lock(dukeDir);
    form->btnbuildmulti->click();  // over an existing one
    expectRefused(dukeDir + "/commit.dat", dukeDir, {"commit.dat"}, "[Commit]\r\nNUMPLAYERS=2\r\n");
}

}  // namespace

// A program folder the user has locked: the settings file and the player database stay where
// they are (the folder already holds a TARVOLIN.INI) and both are read-only. Every action that
// writes there says which file it could not write and changes nothing. A file without any
// write permission is read-only to the launcher even when it runs as the superuser.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "support/form_fixture.h"

namespace {

const auto kReadOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
const auto kReadOnlyFolder =
    kReadOnly | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

QByteArray record(const QByteArray& name, const QByteArray& nick) {
    return name + QByteArray(20 - name.size(), ' ') + nick + QByteArray(10 - nick.size(), ' ') +
           "IPX       42Co-Op     " + QByteArray(1, '\0') + QByteArray(10, ' ');
}

class ReadOnlyProgramFolderTest : public FormTest {
  protected:
    QByteArray ini, database;
    QString gameDir, levelDir;

    void SetUp() override {
        FormTest::SetUp();
        gameDir = makeDir("games/doom2");
        levelDir = makeDir("levels");
        makeFile("games/doom2/doom2.exe");
        ini = "[doom2]\r\nnameofexe=" + gameDir.toUtf8() +
              "/doom2.exe\r\ndirofexe=" + gameDir.toUtf8() +
              "\r\ndriveofexe=/\r\ndiroflevels=" + levelDir.toUtf8() + "/\r\n";
        database = record("Bob", "bobby") + record("Alice", "al");
        writeIni(ini);
        writeFile(dbPath(), database);
        ASSERT_TRUE(QFile::setPermissions(iniPath(), kReadOnly));
        ASSERT_TRUE(QFile::setPermissions(dbPath(), kReadOnly));
        ASSERT_TRUE(QFile::setPermissions(programDir.path(), kReadOnlyFolder));
    }

    void TearDown() override {
        const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(programDir.path(), writable);
        QFile::setPermissions(iniPath(), writable);
        QFile::setPermissions(dbPath(), writable);
        FormTest::TearDown();
    }

    QString dbPath() const { return programDir.filePath("tarvolin.ddb"); }

    QStringList names() const {
        QStringList list;
        for (int i = 0; i < form->cboname->count(); ++i) list << form->cboname->itemText(i);
        return list;
    }

    // The action showed one message, naming the file; nothing in the program folder changed.
    void expectRefused(const char* action, const QString& file) {
        SCOPED_TRACE(action);
        ASSERT_EQ(host.messages.size(), 1u) << host.messageTexts().join('\n').toStdString();
        EXPECT_TRUE(host.messages[0].text.contains(file)) << host.messages[0].text.toStdString();
        EXPECT_FALSE(host.messages[0].text.contains("restart"));
        host.messages.clear();
        EXPECT_EQ(readFile(iniPath()), ini);
        EXPECT_EQ(readFile(dbPath()), database);
        QStringList entries =
            QDir(programDir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.sort();
        EXPECT_EQ(entries, QStringList({"TARVOLIN.INI", "tarvolin.ddb"}));
        EXPECT_EQ(names(), QStringList({"Bob", "Alice"}));
    }
};

TEST_F(ReadOnlyProgramFolderTest, EveryWriteIsRefusedWithTheFileNamed) {
    load();
    EXPECT_TRUE(host.messages.empty()) << "reading needs no write access";
    EXPECT_EQ(form->state.inifile, iniPath());
    form->optdoom2->click();
    ASSERT_EQ(form->state.nameofgame, "doom2");
    ASSERT_TRUE(form->Dir2->setPath(gameDir));
    form->File3->setCurrentRow(form->File3->indexOf("doom2.exe"));
    ASSERT_EQ(form->File3->selectedName(), "doom2.exe");

    form->btnsave->click();
    expectRefused("Save Current Game", iniPath());
    form->btnmapdir->click();
    expectRefused("Save Default Map Dir", iniPath());
    form->mnuleveldir->trigger();
    expectRefused("Make Default Level Directory", iniPath());

    // A stored name, rewritten in place, and a new one, appended.
    form->cboname->setCurrentIndex(0);
    emit form->cboname->activated(0);
    ASSERT_EQ(form->txtnick->text(), "bobby") << "recall needs no write access";
    form->txtnick->setText("changed");
    form->btnsavem->click();
    expectRefused("Save Deathmatch Database, stored name", dbPath());
    form->cboname->setEditText("Carl");
    form->btnsavem->click();
    expectRefused("Save Deathmatch Database, new name", dbPath());

    // Nothing went to the user's folder instead.
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tarvolin";
    EXPECT_FALSE(QFile::exists(userFolder + "/TARVOLIN.INI"));
    EXPECT_FALSE(QFile::exists(userFolder + "/tarvolin.ddb"));
}

}  // namespace

// The Multiplayer tab's "Play set:" drop-down: with a set chosen, the host's and the joining
// player's runs take the set's files in its order and its options, and the command line shows
// what they start; with the first line, the runs are the window's as they always were.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/multiplayer_tab/multiplayer_view.h"
#include "launch/launch_fixture.h"
#include "platform/command_line.h"
#include "sets/play_set_store.h"
#include "support/accessible_tree.h"

namespace {

class NetworkPlaySetTest : public LaunchFormTest {
  protected:
    QString setLevels;

    PlaySetStore store() const { return PlaySetStore(programDir.path()); }

    // A set of the game chosen, with its own level folder and files in the order given.
    PlaySet setOf(const QString& name, const QString& program, const QStringList& files) {
        setLevels = makeDir("set levels");
        PlaySet set;
        set.name = name;
        set.game = form->state.nameofgame;
        set.program = program;
        set.programFolder = gameDir;
        set.programDrive = gameDir.left(3);
        set.levelFolder = setLevels;
        for (const QString& file : files) {
            makeFile("set levels/" + file);
            set.files.append({file, true});
        }
        return set;
    }

    void save(const PlaySet& set) {
        const PlaySetStore::Change saved = store().save(set, PlaySetStore::Mode::New);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }

    QString program(const char* name) const {
        const QString path = gameDir + "/" + name;
        writeFile(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }

    MultiplayerView& openTab() {
        form->SSTab1->setCurrentIndex(frmd2fe::kMultiplayerTab);
        return form->multiplayerTab();
    }

    // Chooses the line in the drop-down that the caption "Play set:" names, as a user picks it.
    void choose(const QString& line) {
        QAccessibleInterface* caption =
            accessible::named(form.get(), "Play set:", QAccessible::StaticText);
        ASSERT_NE(caption, nullptr);
        auto* box = qobject_cast<QComboBox*>(qobject_cast<QLabel*>(caption->object())->buddy());
        ASSERT_NE(box, nullptr);
        const int at = box->findText(line);
        ASSERT_GE(at, 0) << line.toStdString();
        box->setCurrentIndex(at);
    }

    QString shownLine() const {
        return accessible::value(
            accessible::named(form.get(), "Command line", QAccessible::EditableText));
    }

    void setProfile(const char* connection, const QString& address = {}) {
        form->cboconnect->setEditText(connection);
        form->cbonodes->setEditText("2");
        form->cboplaytype->setEditText("Deathmatch");
        form->txtaddress->setText(address);
    }

    // Presses the button and gives the line it started (empty when none).
    QString press(QPushButton* button) {
        host.starts.clear();
        button->click();
        return host.starts.empty() ? QString() : host.starts.back().commandLine;
    }
};

TEST_F(NetworkPlaySetTest, TheHostAndTheJoiningPlayerStartTheSetsFilesInItsOrder) {
    chooseGame("doom2", {"window.wad"});
    selectLevels({"window.wad"});
    form->txtexe->setText(program("chocolate-doom"));
    PlaySet set = setOf("Deathmatch pack", program("crispy-doom"), {"z.wad", "a.wad", "m.wad"});
    set.files[2].ticked = false;  // left out of its runs
    set.fast = true;
    set.skill = "4";
    save(set);
    openTab();
    const QString a = quoteArgument(setLevels + "/a.wad"), z = quoteArgument(setLevels + "/z.wad");
    for (const char* address : {"", "127.0.0.1"}) {
        SCOPED_TRACE(*address ? "joining" : "hosting");
        // A run of the window's own choice clears its selection, as every run does.
        form->SSTab1->setCurrentIndex(frmd2fe::kLevelTab);
        selectLevels({"window.wad"});
        openTab();
        setProfile("Internet", address);
        choose("(none)");
        const QString windowLine = shownLine();
        EXPECT_TRUE(windowLine.contains("window.wad")) << windowLine.toStdString();

        choose("Deathmatch pack");
        const QString shown = shownLine();
        const QString started = press(form->btnplay);
        EXPECT_EQ(started, shown);
        EXPECT_TRUE(started.startsWith(gameDir + "/crispy-doom ")) << started.toStdString();
        EXPECT_TRUE(started.contains(" -file " + z + " " + a + " ")) << started.toStdString();
        EXPECT_FALSE(started.contains("window.wad") || started.contains("m.wad"))
            << started.toStdString();
        EXPECT_TRUE(started.contains(" -skill 4") && started.contains(" -fast"))
            << started.toStdString();
        EXPECT_EQ(started.contains("-connect 127.0.0.1"), *address != 0) << started.toStdString();
        // The window's own choice is as it was.
        choose("(none)");
        EXPECT_EQ(shownLine(), windowLine);
        EXPECT_EQ(press(form->btnplay), windowLine);
    }
}

TEST_F(NetworkPlaySetTest, TheSetupToolAndCommitTakeTheSetsFiles) {
    const struct {
        const char* game;
        const char* program;
        const char* connection;
        QStringList files;
        const char* wants;  // the set's files as the line names them
    } rows[] = {
        {"doom2",
         "DOOM2.EXE",
         "IPX",
         {"two.wad", "one.wad"},
         "-file \"%1/two.wad\" \"%1/one.wad\""},
        {"duke3d", "DUKE3D.EXE", "IPX", {"b.map", "a.map"}, "-map \"%1/b.map\" \"%1/a.map\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.game);
        TearDown();
        chooseGame(row.game, {"window.wad", "window.map"});
        selectLevels({QString(row.game) == "duke3d" ? "window.map" : "window.wad"});
        writeFile(gameDir + "/" + row.program, "MZ");
        const QString name = QStringLiteral("Set of ") + row.game;
        save(setOf(name, gameDir + "/" + row.program, row.files));
        openTab();
        setProfile(row.connection);
        QPushButton* button = QString(row.game) == "duke3d" ? form->btnbuildmulti : form->btnplay;
        const QString windowLine = press(button);
        ASSERT_FALSE(windowLine.isEmpty());
        choose(name);
        const QString shown = shownLine();
        const QString started = press(button);
        EXPECT_EQ(started, shown);
        EXPECT_NE(started, windowLine);
        EXPECT_TRUE(started.contains(QString(row.wants).arg(setLevels))) << started.toStdString();
        EXPECT_FALSE(started.contains("window.")) << started.toStdString();
    }
}

// The list is read when the tab is opened: a set saved meanwhile shows, one deleted goes, and
// the set chosen stays chosen while it is there.
TEST_F(NetworkPlaySetTest, TheListIsReadEachTimeTheTabIsOpened) {
    chooseGame("doom2", {"window.wad"});
    save(setOf("Old", gameDir + "/DOOM2.EXE", {"a.wad"}));
    const auto lines = [this] {
        QStringList texts;
        QComboBox* box = form->multiplayerTab().cboplayset;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    };
    openTab();
    EXPECT_EQ(lines(), QStringList({"(none)", "Old"}));
    EXPECT_EQ(form->multiplayerTab().cboplayset->currentText(), "(none)");
    choose("Old");
    form->SSTab1->setCurrentIndex(frmd2fe::kLevelTab);
    save(setOf("New", gameDir + "/DOOM2.EXE", {"b.wad"}));
    openTab();
    EXPECT_EQ(lines(), QStringList({"(none)", "New", "Old"}));
    EXPECT_EQ(form->multiplayerTab().cboplayset->currentText(), "Old");
    form->SSTab1->setCurrentIndex(frmd2fe::kLevelTab);
    ASSERT_TRUE(store().remove("Old").ok);
    openTab();
    EXPECT_EQ(lines(), QStringList({"(none)", "New"}));
    EXPECT_EQ(form->multiplayerTab().cboplayset->currentText(), "(none)");
}

// A set whose files have gone, or that was deleted after it was chosen, is named and nothing
// starts; one that starts is dated as just used.
TEST_F(NetworkPlaySetTest, AGoneSetStartsNothingAndAStartedOneComesFirst) {
    chooseGame("doom2", {"window.wad"});
    save(setOf("First", gameDir + "/DOOM2.EXE", {"a.wad"}));
    save(setOf("Second", gameDir + "/DOOM2.EXE", {"b.wad"}));
    writeFile(gameDir + "/DOOM2.EXE", "MZ");
    openTab();
    setProfile("IPX");
    choose("Second");
    ASSERT_TRUE(QFile::remove(setLevels + "/b.wad"));
    host.messages.clear();
    EXPECT_EQ(press(form->btnplay), QString());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(setLevels + "/b.wad"))
        << host.messages[0].text.toStdString();

    ASSERT_TRUE(store().remove("Second").ok);
    host.messages.clear();
    EXPECT_EQ(press(form->btnplay), QString());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains("\"Second\""))
        << host.messages[0].text.toStdString();

    save(setOf("Third", gameDir + "/DOOM2.EXE", {"c.wad"}));
    EXPECT_EQ(store().list().front().name, "Third");
    form->SSTab1->setCurrentIndex(frmd2fe::kLevelTab);
    openTab();
    choose("First");
    EXPECT_FALSE(press(form->btnplay).isEmpty());
    EXPECT_EQ(store().list().front().name, "First");
}

}  // namespace

// The Play Sets menu in the real window: a choice saved under a name and started again from
// the menu (also of a new window) with the window's line, Run Again, the load order of the
// choice, and the manager of the sets.
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "app/play_sets/play_sets_fixture.h"
#include "launch/set_saves.h"
#include "saves/save_folder.h"
#include "sets/set_shortcut.h"
#include "support/accessible_tree.h"
#include "support/window_controls.h"

// Failure notes show texts as they read.
static std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}

namespace {

using controls::setText;
using controls::shownLine;
using controls::tickBox;

// The list of a dialog, by its accessible name, as the user reads it.
QStringList rowsOf(QWidget* dialog, const char* name) {
    // The list is reached through its accessible name, so a check with rowsOf also shows that the
    // dialog gives its list that name.
    auto* list = qobject_cast<QListWidget*>(accessible::named(dialog, name)->object());
    QStringList rows;
    // A named object that is no QListWidget gives this one placeholder row, so the caller's
    // comparison fails with the name in its output instead of reading through a null pointer.
    if (!list) return {"<no list " + QString(name) + ">"};
    // An item that never got a check state reads as Qt::Unchecked too, so the role is tested for a
    // value first. Without that test the plain rows of the manager would all end in " (off)"; with
    // it only a load order row whose tick was taken away does.
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text() + (list->item(i)->data(Qt::CheckStateRole).isValid() &&
                                                 list->item(i)->checkState() == Qt::Unchecked
                                             ? " (off)"
                                             : "");
    return rows;
}

// Keeps the order of the list it is given, so a comparison with its result checks the order of the
// sets as well as their names.
QStringList setNames(const QList<PlaySet>& sets) {
    QStringList names;
    for (const PlaySet& s : sets) names << s.name;
    return names;
}

class PlaySetsWindowTest : public PlaySetsTest {};

}  // namespace

TEST_F(PlaySetsWindowTest, ASavedSetStartsFromTheMenuOfANewWindowWithTheWindowsLine) {
    frmd2fe& f = chooseGame("doom2", {"a.wad", "b.wad", "fix.deh"});
    installProgram();
    selectLevels({"b.wad", "fix.deh"});
    setText(f, "Skill:", "4");
    setText(f, "Warp:", "8");
    tickBox(f, "Fast Monsters");
    // The line is read before the set is saved and before the run, because a run clears the choice
    // it is made from.
    const QString windowLine = shownLine(f);
    ASSERT_TRUE(windowLine.contains(levels + "/b.wad") && windowLine.contains("-fast"))
        << windowLine;

    // saveSet queues the name before it triggers the menu item, since the prompt is answered
    // within that call. With b.wad and fix.deh chosen, the prompt offers "b".
    saveSet("Eight fast");
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].offered, "b") << "the first file's name is offered";
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('\n');
    EXPECT_EQ(openMenu(), QStringList{"Eight fast"});

    // The window's own run starts what the view showed.
    f.btnrun->click();
    // Kept as a copy because restart() empties host.starts, and startedLine() would then have
    // nothing of this run to give.
    const QString windowStart = startedLine();
    EXPECT_EQ(windowStart, windowLine);

    // restart() destroys the old window, so f must not be used from here on; the strings taken
    // from it stay good. The empty playSet shows that a new window begins with no set in force.
    frmd2fe& again = restart();
    EXPECT_TRUE(again.state.playSet.isEmpty());
    // The hook reads the line box while the message is up. After startFromMenu returns it would be
    // too late, as the start is over by then. The list gets one entry for each message, so
    // comparing it with one line also checks that the line was sampled once.
    QStringList linesWhileAsked;
    host.whileMessageShows = [&](const QString&) { linesWhileAsked << shownLine(again); };
    ASSERT_TRUE(startFromMenu("Eight fast"));
    EXPECT_EQ(startedLine(), windowStart) << "the set starts the window's line, byte for byte";
    // The WAD list box came as for any run, the set's line shown behind it.
    ASSERT_EQ(host.messages.size(), 1u) << host.messageTexts().join('\n');
    EXPECT_EQ(linesWhileAsked, QStringList{windowLine});
    // The new window's own choice is untouched: no game, nothing to start.
    EXPECT_TRUE(again.state.nameofgame.isEmpty());
    // A valid time here shows that the start from the menu was written back to the store and not
    // just carried out.
    EXPECT_TRUE(store().find("Eight fast")->used.isValid());
}

TEST_F(PlaySetsWindowTest, SetsAreListedNewestFirstAndAStartedOneComesFirst) {
    frmd2fe& f = chooseGame("doom2", {"a.wad", "b&c.wad"});
    installProgram();
    selectLevels({"a.wad"});
    saveSet("First");
    // Taken out of the choice first, so that the second set holds b&c.wad alone.
    f.File1->select(rowOf(f.File1, "a.wad"), false);
    selectLevels({"b&c.wad"});
    saveSet("Rock & roll");
    // In a Qt menu a single & marks the shortcut letter, so the item's text doubles it: "Rock &
    // roll" is shown as "Rock && roll". startFromMenu does this conversion itself and takes the
    // plain name.
    EXPECT_EQ(openMenu(), QStringList({"Rock && roll", "First"}));
    // Ticked after both sets were saved, so neither holds it. The start of "First" must therefore
    // lack -nomonsters while the window's own box and state keep it.
    tickBox(f, "Nomonsters");
    ASSERT_TRUE(startFromMenu("First"));
    EXPECT_TRUE(startedLine().contains(levels + "/a.wad")) << startedLine();
    EXPECT_FALSE(startedLine().contains("-nomonsters")) << "the set's boxes, not the window's";
    // The window's own choice is left as it was: its box ticked, its file chosen.
    EXPECT_TRUE(f.chknomonsters->isChecked());
    EXPECT_TRUE(f.File1->selected(rowOf(f.File1, "b&c.wad")));
    EXPECT_EQ(f.state.nomonsters, " -nomonsters");
    // "Rock && roll" stood first before the start; starting "First" has moved that set to the top.
    EXPECT_EQ(openMenu(), QStringList({"First", "Rock && roll"}));
}

TEST_F(PlaySetsWindowTest, ARefusedNameSaysWhyAndWritesNothing) {
    frmd2fe& f = chooseGame("doom2", {"a.wad"});
    installProgram();
    selectLevels({"a.wad"});
    saveSet("Mine");
    // The store's bytes after one good save. Each refused name below must leave them exactly so,
    // which would also catch a rewrite that keeps the same sets.
    const QByteArray before = readFile(store().file());
    ASSERT_FALSE(before.isEmpty());
    struct Case {
        QString name;
        QString message;  // empty: no message at all
    };
    // Spaces alone count as no name, and names are compared without regard to case: "MINE" clashes
    // with "Mine", and the message quotes the name as it was stored. Cancelling the prompt is no
    // error and so brings no message.
    const Case cases[] = {
        {"", "A play set needs a name."},
        {"   ", "A play set needs a name."},
        {"two\nlines", "A play set's name can not hold a line break."},
        {"MINE", "There is already a play set named \"Mine\"."},
        {FakeHost::kCancel, ""},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        saveSet(c.name);
        EXPECT_EQ(host.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.name;
        EXPECT_EQ(readFile(store().file()), before) << c.name;
    }
    // Every queued input was taken, so each case did reach the prompt. A name left over would have
    // answered the prompt of the following case.
    EXPECT_TRUE(host.inputs.empty());
    (void)f;
}

TEST_F(PlaySetsWindowTest, WithoutAGameNothingIsAskedOrSaved) {
    makeDir("WADS");
    load();
    // Triggered directly and not through saveSet, which would queue an input that no prompt is
    // there to take.
    view().mnusaveset->trigger();
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_EQ(host.messageTexts(), QStringList{"Choose a game first: a play set starts a game."});
    EXPECT_FALSE(QFile::exists(store().file()));
}

TEST_F(PlaySetsWindowTest, ASetWhoseFilesHaveGoneSaysWhichAndStartsNothing) {
    frmd2fe& f = chooseGame("doom2", {"a.wad", "b.wad"});
    installProgram();
    selectLevels({"a.wad", "b.wad"});
    saveSet("Both");
    // The program and one of the two level files go, so the single message has to name both of
    // them at once and leave out a.wad, which is still there.
    QFile::remove(levels + "/b.wad");
    QFile::remove(exe);
    host.messages.clear();
    ASSERT_TRUE(startFromMenu("Both"));
    EXPECT_TRUE(host.starts.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(exe)) << host.messages[0].text;
    EXPECT_TRUE(host.messages[0].text.contains(levels + "/b.wad")) << host.messages[0].text;
    EXPECT_FALSE(host.messages[0].text.contains(levels + "/a.wad")) << host.messages[0].text;
    // A refused start is not recorded as the last run, so there is still nothing to run again.
    EXPECT_FALSE(view().mnurunagain->isEnabled()) << "nothing ran";
    (void)f;
}

TEST_F(PlaySetsWindowTest, ABuildGamesSetStartsItsMapsWithTheWindowsLine) {
    // One of the map names holds a space, so the set has to carry such a name through saving and
    // loading without changing the line.
    frmd2fe& f = chooseGame("duke3d", {"my castle.map", "city.map"});
    installProgram();
    selectLevels({"city.map", "my castle.map"});
    setText(f, "Level", "2");
    setText(f, "Skill:", "3");
    const QString windowLine = shownLine(f);
    ASSERT_TRUE(windowLine.contains("city.map")) << windowLine;
    saveSet("Castle");
    // The set has to come back from the store here: the window that held the choice is gone, and
    // the new one has no game chosen.
    restart();
    ASSERT_TRUE(startFromMenu("Castle"));
    EXPECT_EQ(startedLine(), windowLine);
}

TEST_F(PlaySetsWindowTest, RunAgainStartsTheLastRunAfterTheChoiceWasClearedAndAfterARestart) {
    frmd2fe& f = chooseGame("doom2", {"a.wad", "b.wad"});
    installProgram();
    EXPECT_FALSE(view().mnurunagain->isEnabled()) << "nothing ran yet";
    EXPECT_EQ(view().mnurunagain->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    selectLevels({"a.wad"});
    setText(f, "Skill:", "5");
    tickBox(f, "Nomonsters");
    f.btnrun->click();
    // The line must be copied now, as host.starts is emptied twice further down: once by hand and
    // once by restart().
    const QString first = startedLine();
    ASSERT_TRUE(first.contains("-nomonsters")) << first;
    // The run cleared the choice and the one-shot box, as runs do.
    EXPECT_FALSE(anySelected(f.File1));
    EXPECT_FALSE(f.chknomonsters->isChecked());
    EXPECT_TRUE(view().mnurunagain->isEnabled());

    // Emptied so that an item that does nothing is noticed: startedLine() would then give
    // "<nothing started>" and not the old line, which would match.
    host.starts.clear();
    view().mnurunagain->trigger();
    EXPECT_EQ(startedLine(), first);
    EXPECT_TRUE(setNames(store().list()).isEmpty()) << "the last run is no set";

    restart();
    // Checked before the menu has been opened, so the new window must have enabled the item while
    // loading. The check after openMenu() shows that filling the menu does not grey it again.
    EXPECT_TRUE(view().mnurunagain->isEnabled()) << "the last run was recorded";
    openMenu();
    EXPECT_TRUE(view().mnurunagain->isEnabled());
    view().mnurunagain->trigger();
    EXPECT_EQ(startedLine(), first);
}

TEST_F(PlaySetsWindowTest, RunAgainAfterASetStartsTheSet) {
    frmd2fe& f = chooseGame("doom2", {"a.wad", "b.wad"});
    installProgram();
    selectLevels({"b.wad"});
    saveSet("B");
    f.File1->select(rowOf(f.File1, "b.wad"), false);
    selectLevels({"a.wad"});
    // This run of a.wad is recorded first and the set's run after it, so Run Again has two
    // candidates and must take the later one, with b.wad.
    f.btnrun->click();
    ASSERT_TRUE(startFromMenu("B"));
    const QString setLine = startedLine();
    ASSERT_TRUE(setLine.contains("/b.wad")) << setLine;
    host.starts.clear();
    view().mnurunagain->trigger();
    EXPECT_EQ(startedLine(), setLine);
}

TEST_F(PlaySetsWindowTest, TheLoadOrderOfTheChoiceMovesTheFilesOnTheLineUntilTheChoiceChanges) {
    frmd2fe& f = chooseGame("doom2", {"a.wad", "b.wad", "music.wad"});
    installProgram();
    EXPECT_FALSE(view().mnuloadorder->isEnabled()) << "no file chosen: no order to give";
    selectLevels({"a.wad", "b.wad", "music.wad"});
    EXPECT_TRUE(view().mnuloadorder->isEnabled());
    const QString classic = shownLine(f);
    // The level list's right click opens the Options menu, which offers it after Refresh.
    const QList<QAction*> options = f.mnuoptions->actions();
    // Without this check a missing Refresh would give index -1, and the next line would compare
    // the menu's first action instead. value() gives null past the end, so a Refresh that came
    // last fails the comparison without reading out of range.
    ASSERT_GE(options.indexOf(f.mnurefresh), 0);
    EXPECT_EQ(options.value(options.indexOf(f.mnurefresh) + 1), view().mnuloadorder);

    view().mnuloadorder->trigger();
    // The trigger returns with the dialog still open, so the test can work its controls and close
    // it itself.
    auto* dialog = shownDialog<LoadOrderDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Load Order");
    EXPECT_EQ(rowsOf(dialog, "Files in load order"), QStringList({"a.wad", "b.wad", "music.wad"}));
    // Row 1 is b.wad; moved up it changes places with a.wad, and music.wad stays at index 2, where
    // the next step takes its tick away.
    dialog->lstorder->setCurrentRow(1);
    ASSERT_TRUE(accessible::press(accessible::named(dialog, "Move Up", QAccessible::Button)));
    dialog->lstorder->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(rowsOf(dialog, "Files in load order"),
              QStringList({"b.wad", "a.wad", "music.wad (off)"}));
    dialog->accept();

    const QString ordered = shownLine(f);
    // Files on the line are parted by one space, so the two spaces after a.wad show that it is the
    // last of them.
    EXPECT_TRUE(ordered.contains("-file " + levels + "/b.wad " + levels + "/a.wad  ")) << ordered;
    EXPECT_FALSE(ordered.contains("music.wad")) << ordered;
    // The expected line is made from the classic one: "a.wad b.wad music.wad" loses " music.wad"
    // and then has its two remaining paths swapped, giving "b.wad a.wad". Comparing whole lines
    // shows that nothing else on the line moved.
    QString swapped = classic;
    swapped.replace(" " + levels + "/music.wad", "")
        .replace(levels + "/a.wad " + levels + "/b.wad", levels + "/b.wad " + levels + "/a.wad");
    EXPECT_EQ(ordered, swapped);

    // Opened again, the order held is shown; a set saved keeps order and ticks.
    view().mnuloadorder->trigger();
    // shownDialog passes over dialogs that are not visible, so the one accepted above is not found
    // again even if it still exists as a child of the window.
    dialog = shownDialog<LoadOrderDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(rowsOf(dialog, "Files in load order"),
              QStringList({"b.wad", "a.wad", "music.wad (off)"}));
    dialog->reject();
    saveSet("Ordered");
    const auto set = store().find("Ordered");
    ASSERT_TRUE(set.has_value());
    // An assertion, since the three indexes below would otherwise reach past the end of the list.
    // The unticked music.wad is kept in the set with ticked false, so it counts here although it
    // is not on the line.
    ASSERT_EQ(set->files.size(), 3);
    EXPECT_EQ(QStringList({set->files[0].path, set->files[1].path, set->files[2].path}),
              QStringList({"b.wad", "a.wad", "music.wad"}));
    EXPECT_FALSE(set->files[2].ticked);

    f.btnrun->click();
    EXPECT_EQ(startedLine(), ordered);
    // The run cleared the choice; the same files chosen again have the list's order.
    selectLevels({"a.wad", "b.wad", "music.wad"});
    // The given order went with the choice it was made for. Choosing the same three files again
    // brings back a.wad, b.wad, music.wad, while the saved set, started next, still has its own
    // order.
    EXPECT_EQ(shownLine(f), classic);
    ASSERT_TRUE(startFromMenu("Ordered"));
    EXPECT_EQ(startedLine(), ordered);
}

TEST_F(PlaySetsWindowTest, TheManagerRenamesRefusesTakenNamesAndDeletesAfterAsking) {
    frmd2fe& f = chooseGame("heretic", {"h.wad", "i.wad"});
    installProgram();
    selectLevels({"h.wad"});
    saveSet("Alpha");
    f.File1->select(rowOf(f.File1, "h.wad"), false);
    // Named here as i.wad, h.wad, yet the manager's row below reads "h.wad, i.wad": a set takes
    // the order of the level list, not the order in which the files were picked.
    selectLevels({"i.wad", "h.wad"});
    saveSet("Beta");

    view().mnumanagesets->trigger();
    auto* manager = shownDialog<ManagePlaySetsDialog>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->windowTitle(), "Manage Play Sets");
    const QString program = QFileInfo(exe).fileName();
    EXPECT_EQ(rowsOf(manager, "Play sets"),
              QStringList({"Beta — Heretic, " + program + ": h.wad, i.wad",
                           "Alpha — Heretic, " + program + ": h.wad"}));
    EXPECT_TRUE(manager->btnshortcut->isVisible());

    // Renamed; refused names say why and change nothing.
    struct Case {
        QString name;
        QString message;
        QStringList sets;
    };
    // The cases run one after another on the same store, so the only one that renames stands last;
    // "Beta" would be gone for any case after it. The spaces around "  Gamma " are cut off, and
    // "alpha" clashes with "Alpha" whatever its case.
    const Case cases[] = {
        {"alpha", "There is already a play set named \"Alpha\".", {"Beta", "Alpha"}},
        {"", "A play set needs a name.", {"Beta", "Alpha"}},
        {"a\rb", "A play set's name can not hold a line break.", {"Beta", "Alpha"}},
        {FakeHost::kCancel, "", {"Beta", "Alpha"}},
        {"  Gamma ", "", {"Gamma", "Alpha"}},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        // Chosen anew for each case, so that every press acts on the first set whatever the case
        // before left as the current row.
        manager->lstsets->setCurrentRow(0);
        host.inputs.push_back(c.name);
        ASSERT_TRUE(accessible::press(accessible::named(manager, "Rename…", QAccessible::Button)));
        EXPECT_EQ(host.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.name;
        EXPECT_EQ(setNames(store().list()), c.sets) << c.name;
    }
    // The last prompt was shown before its rename took effect, so it still offered the old name.
    EXPECT_EQ(host.prompts.back().offered, "Beta");
    EXPECT_TRUE(rowsOf(manager, "Play sets")[0].startsWith("Gamma — "))
        << rowsOf(manager, "Play sets")[0];

    // Delete asks first: No keeps the set, Yes removes it.
    manager->lstsets->setCurrentRow(1);
    // The answers are used in turn, No by the first press and Yes by the second. The row is not
    // chosen again in between, so a refused deletion must leave "Alpha" as the current one.
    host.answers = {Answer::No, Answer::Yes};
    host.messages.clear();
    ASSERT_TRUE(accessible::press(accessible::named(manager, "Delete", QAccessible::Button)));
    EXPECT_EQ(setNames(store().list()), QStringList({"Gamma", "Alpha"}));
    ASSERT_TRUE(accessible::press(accessible::named(manager, "Delete", QAccessible::Button)));
    EXPECT_EQ(setNames(store().list()), QStringList{"Gamma"});
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text,
              "Delete the play set \"Alpha\"? Its files stay where they are.");
    EXPECT_EQ(rowsOf(manager, "Play sets").size(), 1);
    // The menu is filled again on opening, so the renamed set shows its new name and the deleted
    // one is gone, without a new window.
    EXPECT_EQ(openMenu(), QStringList{"Gamma"});
}

TEST_F(PlaySetsWindowTest, TheManagersLoadOrderChangesTheSetAndItsLine) {
    frmd2fe& f = chooseGame("doom2", {"a.wad", "b.wad"});
    installProgram();
    selectLevels({"a.wad", "b.wad"});
    const QString listed = shownLine(f);
    saveSet("Two");

    view().mnumanagesets->trigger();
    auto* manager = shownDialog<ManagePlaySetsDialog>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(accessible::press(accessible::named(manager, "Load Order…", QAccessible::Button)));
    LoadOrderDialog* order = nullptr;
    // Searched for under the manager and not under the main window, so only a load order dialog
    // that the manager opened can match.
    for (auto* d : manager->findChildren<LoadOrderDialog*>())
        if (d->isVisible()) order = d;
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(rowsOf(order, "Files in load order"), QStringList({"a.wad", "b.wad"}));
    // With two files, one step down takes a.wad from row 0 to row 1, the last. The button is
    // greyed then only if the current row moves along with the file.
    order->lstorder->setCurrentRow(0);
    ASSERT_TRUE(accessible::press(accessible::named(order, "Move Down", QAccessible::Button)));
    EXPECT_FALSE(order->btndown->isEnabled()) << "the last file can go no lower";
    order->accept();
    // Accepting the order has already changed the manager's row; the manager need not be closed
    // and opened again to show it.
    EXPECT_EQ(rowsOf(manager, "Play sets"),
              QStringList{"Two — Doom2, " + QFileInfo(exe).fileName() + ": b.wad, a.wad"});
    manager->reject();

    ASSERT_TRUE(startFromMenu("Two"));
    QString swapped = listed;
    swapped.replace(levels + "/a.wad " + levels + "/b.wad", levels + "/b.wad " + levels + "/a.wad");
    // If the two paths did not stand side by side on the line, replace() would change nothing, and
    // the last check would then pass for a set whose order was never changed.
    EXPECT_NE(swapped, listed);
    EXPECT_EQ(startedLine(), swapped);
}

TEST_F(PlaySetsWindowTest, TheShortcutButtonNamesTheFileWrittenOrWhyNot) {
    const QString data = makeDir("data");
    // Set before the shortcut is made and held until the test ends, so the file lands in the
    // test's own folder and not in the user's applications.
    EnvironmentGuard dataHome("XDG_DATA_HOME", QFile::encodeName(data));
    chooseGame("doom2", {"a.wad"});
    installProgram();
    selectLevels({"a.wad"});
    saveSet("Short cut");
    view().mnumanagesets->trigger();
    auto* manager = shownDialog<ManagePlaySetsDialog>();
    ASSERT_NE(manager, nullptr);
    QAccessibleInterface* button =
        accessible::named(manager, "Make Desktop Shortcut", QAccessible::Button);
    ASSERT_TRUE(accessible::press(button));
    const QString written = data + "/applications/" + setShortcutFileName("Short cut");
    EXPECT_EQ(host.messageTexts(),
              QStringList{"The desktop shortcut for \"Short cut\" is " + written});
    EXPECT_TRUE(readFile(written).contains("--set")) << written;

    // A file where the folder should be: nothing is written, and the message says why.
    QFile::remove(written);
    // rmdir removes only an empty folder, so the shortcut file had to be deleted first. The plain
    // file written in its place then keeps the folder from being made again.
    QDir(data).rmdir("applications");
    writeFile(data + "/applications", "not a folder");
    host.messages.clear();
    ASSERT_TRUE(accessible::press(button));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(
        host.messages[0].text.startsWith("No desktop shortcut was made for \"Short cut\": "))
        << host.messages[0].text;
    // The message has to be longer than its fixed beginning, so some reason must follow the colon;
    // its wording is left open.
    EXPECT_GT(host.messages[0].text.size(),
              QString("No desktop shortcut was made for \"Short cut\": ").size());
}

TEST_F(PlaySetsWindowTest, TheMenuSitsBetweenOptionsAndHelpAndReadsTheSetsOnlyWhenItOpens) {
    // The store file is written by hand before the window loads, so its set can only reach the
    // menu by being read from the file. Its program path does not exist, which the refusal below
    // depends on.
    writeBytes(programDir.filePath("playsets.ini"),
               "[Set Kept]\r\ngame=doom2\r\nexe=/nowhere/doom2\r\n");
    frmd2fe& f = load();
    QStringList menus;
    for (QAction* a : f.menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Options", "&Play Sets", "&Help"}));
    EXPECT_EQ(view().mnuplaysets->objectName(), "mnuplaysets");
    // setsStart is the action after which the set items are put. While it is the last one, no set
    // has been added, although the store file already holds one.
    const QList<QAction*> before = view().mnuplaysets->actions();
    EXPECT_EQ(before.last(), view().setsStart) << "no set item before the menu opens";
    EXPECT_EQ(openMenu(), QStringList{"Kept"});
    // Its program has gone: it says so and starts nothing.
    ASSERT_TRUE(startFromMenu("Kept"));
    EXPECT_TRUE(host.starts.empty());
    EXPECT_EQ(host.messageTexts(),
              QStringList{"The play set \"Kept\" can not start: this file has gone:\n"
                          "/nowhere/doom2"});
}

TEST_F(PlaySetsWindowTest, RunAgainOfARunWhoseFilesHaveGoneSaysWhichAndStartsNothing) {
    frmd2fe& f = chooseGame("doom2", {"a.wad"});
    installProgram();
    selectLevels({"a.wad"});
    f.btnrun->click();
    ASSERT_EQ(host.starts.size(), 1u);
    QFile::remove(levels + "/a.wad");
    host.messages.clear();
    view().mnurunagain->trigger();
    // Still the one start made by the window's own run; the refused one added none. The program
    // file is still there, so the message names a.wad alone.
    EXPECT_EQ(host.starts.size(), 1u);
    EXPECT_EQ(
        host.messageTexts(),
        QStringList{"The last run can not start again: this file has gone:\n" + levels + "/a.wad"});
}

// "Continue <name>" sits right after each set's item: greyed while the set has no save, and
// chosen once it has one, the set's line with the newest save's slot behind -loadgame.
TEST_F(PlaySetsWindowTest, ContinueSitsBesideEachSetAndLoadsItsNewestSave) {
    frmd2fe& f = chooseGame("doom2", {"a.wad"});
    installProgram();
    selectLevels({"a.wad"});
    saveSet("Saved");
    // Opens the menu on every call, because the set items are filled only then and a save written
    // since would not be noticed otherwise. An action from an earlier call may have been replaced
    // by then, so the test asks for the item again and does not use the old pointer.
    auto continueItem = [this]() -> QAction* {
        openMenu();
        const QList<QAction*> actions = view().mnuplaysets->actions();
        // Stops one short of the end, so that the neighbour at i + 1 can always be read.
        for (qsizetype i = 0; i + 1 < actions.size(); ++i)
            if (actions[i]->objectName() == "mnuset" && actions[i]->text() == "Saved")
                return actions[i + 1]->objectName() == "mnucontinue" ? actions[i + 1] : nullptr;
        return nullptr;
    };
    QAction* none = continueItem();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text(), "Continue Saved");
    EXPECT_FALSE(none->isEnabled());

    const QString folder = setSaveFolder(savesRootOf(f.state.inifile), "Saved");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The slot is taken from the file's name: doomsav3.dsg leads to " -loadgame 3" on the line.
    // The content is no real save game, so the file's presence is enough to enable the item.
    writeFile(folder + "/doomsav3.dsg", "a save");
    QAction* item = continueItem();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    host.starts.clear();
    item->trigger();
    ASSERT_EQ(host.starts.size(), 1u) << host.messageTexts().join('\n');
    EXPECT_TRUE(startedLine().contains(" -loadgame 3")) << startedLine();
    // Counted as well, since the check above would also pass if the option had been added twice.
    EXPECT_EQ(startedLine().count("-loadgame"), 1) << startedLine();
}

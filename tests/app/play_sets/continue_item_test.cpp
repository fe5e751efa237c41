// "Continue <name>" in a menu of play sets: greyed while the set has no save, and chosen, it
// hands the runs the set's input with the newest save's slot behind -loadgame.
#include "app/play_sets/continue_item.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "saves/save_folder.h"
#include "support/file_bytes.h"
#include "support/qstring_print.h"

namespace {

TEST(ContinueItem, GreyedWithoutASaveAndChosenItLoadsTheNewest) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    LauncherState state;
    state.inifile = work.filePath("TARVOLIN.INI");
    PlaySet set;
    set.name = QStringLiteral("Rock & Roll");
    set.game = QStringLiteral("doom2");
    set.program = work.filePath("DOOM2.EXE");
    set.programFolder = work.path();
    // The item is handed only the set and the state, so this has to be the very folder it works
    // out from them.
    const QString folder = setSaveFolder(work.filePath("saves"), set.name);
    QMenu menu;
    QList<SetRunInput> started;
    const auto start = [&started](const SetRunInput& input) { started << input; };

    QAction* none = addContinueItem(menu, set, state, start);
    // A single ampersand in an action's text marks a shortcut key and is not shown, so the name's
    // own is doubled.
    EXPECT_EQ(none->text(), "Continue Rock && Roll");
    EXPECT_FALSE(none->isEnabled());

    QDir().mkpath(folder);
    // Slot 5 is dated 300 seconds back and slot 2 only 100, so the newest save is not the one with
    // the highest number.
    for (const auto& [name, ago] : {std::pair{"doomsav5.dsg", 300}, {"doomsav2.dsg", 100}}) {
        writeBytes(folder + u'/' + QLatin1String(name), "a save");
        QFile file(folder + u'/' + QLatin1String(name));
        // Qt sets a file's time only while it is open; ReadWrite, unlike WriteOnly, keeps the
        // bytes just written.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ago),
                                     QFileDevice::FileModificationTime));
    }
    QAction* item = addContinueItem(menu, set, state, start);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();

    ASSERT_EQ(started.size(), 1);
    // The 2 comes from doomsav2.dsg, the later of the two dates.
    EXPECT_EQ(started[0].state.load, " -loadgame 2");
    EXPECT_EQ(started[0].state.playSet, set.name);
}

}  // namespace

#include "app/level_tab/level_view.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include "app/level_tab/level_browser.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "shared/launcher_state.h"
#include "support/qstring_print.h"

namespace {

// The level tab built alone, on a bare page: its controls carry their classic names and
// patterns, and the level choice is the selected rows of the level list in list order, with
// the folder list's folder; the counting read leaves the list's length in the state.
TEST(LevelView, BuiltAloneItsChoiceIsTheSelectedRowsInListOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"a.wad", "b.zip", "c.wad", "notes.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QWidget page;
    LevelView view;
    buildLevelView(view, &page);
    ASSERT_TRUE(view.Drive1 && view.Dir1 && view.File1 && view.File2 && view.txtextrawads);
    EXPECT_EQ(view.File1->objectName(), "File1");
    EXPECT_EQ(view.File2->objectName(), "File2");
    EXPECT_EQ(view.txtextrawads->accessibleName(), "More External Levels:");

    ASSERT_TRUE(view.Dir1->setPath(dir.path()));
    ASSERT_TRUE(view.File1->setPath(dir.path()));
    ASSERT_TRUE(view.File2->setPath(dir.path()));
    ASSERT_EQ(view.File1->count(), 3) << "the level list shows levels and packs, not text";
    EXPECT_EQ(view.File2->count(), 1);
    EXPECT_TRUE(levelChoice(view).names.isEmpty());

    // Picked last row first: the choice is still in list order.
    QItemSelectionModel* picks = view.File1->selectionModel();
    picks->select(view.File1->model()->index(2, 0), QItemSelectionModel::Select);
    picks->select(view.File1->model()->index(0, 0), QItemSelectionModel::Select);
    LauncherState state;
    const LevelSelection levels = selectedLevels(view, state);
    EXPECT_EQ(levels.folder, view.Dir1->path());
    EXPECT_EQ(levels.names, (QStringList{"a.wad", "c.wad"}));
    EXPECT_EQ(state.counter, 3);
}

}  // namespace

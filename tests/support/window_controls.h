#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QString>

#include "app/frmd2fe.h"
#include "app/level_tab/map_chooser.h"
#include "support/accessible_tree.h"

// The main window's controls used as a user uses them: boxes typed into and ticked by their
// accessible names, the command line read, a map chosen in the Map drop-down.
namespace controls {

inline void setText(frmd2fe& f, const char* field, const QString& text) {
    QAccessibleInterface* a = accessible::named(&f, field, QAccessible::EditableText);
    ASSERT_NE(a, nullptr) << field;
    a->setText(QAccessible::Value, text);
}

inline void tickBox(frmd2fe& f, const char* caption) {
    EXPECT_TRUE(accessible::toggle(accessible::named(&f, caption, QAccessible::CheckBox)))
        << caption;
}

inline QString shownLine(frmd2fe& f) {
    return accessible::value(accessible::named(&f, "Command line", QAccessible::EditableText));
}

// Waits until the Map drop-down has its list and the drawing is made.
inline void settleMapChoice(frmd2fe& f) {
    QDeadlineTimer deadline(20000);
    do QApplication::processEvents(QEventLoop::AllEvents, 20);
    while ((f.mapChoice->busy() || f.mapChoice->cbomap->count() == 0) && !deadline.hasExpired());
    QApplication::processEvents();
}

// Chooses the first map whose line starts so, as the user does in the drop-down; false when
// there is none.
inline bool pickMap(frmd2fe& f, const QString& start) {
    QComboBox* maps = f.mapChoice->cbomap;
    for (int i = 0; i < maps->count(); ++i)
        if (maps->itemText(i).startsWith(start)) {
            maps->setCurrentIndex(i);
            emit maps->activated(i);
            return true;
        }
    return false;
}

}  // namespace controls

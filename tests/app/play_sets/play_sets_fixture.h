#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include "app/play_sets/load_order_dialog.h"
#include "app/play_sets/manage_dialog.h"
#include "launch/launch_fixture.h"
#include "sets/play_set_store.h"

// The main window with a game set up, and the Play Sets menu used as the user uses it: opened
// (its set items are filled then), its items triggered, its dialogs found over the window.
class PlaySetsTest : public LaunchFormTest {
  protected:
    PlaySetsView& view() const { return form->playSetsView; }
    PlaySetStore store() const { return PlaySetStore(programDir.path()); }

    // A program file where the set-up says the game's program is: a set whose program has gone
    // starts nothing.
    void installProgram() const { writeFile(exe, "a game"); }

    // Opens the menu and closes it again; gives the set items' texts, in the menu's order (each
    // set's own item; its "Continue" item beside it is not counted).
    QStringList openMenu() const {
        QMenu* menu = view().mnuplaysets;
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        menu->hide();
        QStringList items;
        const QList<QAction*> actions = menu->actions();
        for (qsizetype i = actions.indexOf(view().setsStart) + 1; i < actions.size(); ++i)
            if (actions[i]->objectName() == "mnuset") items << actions[i]->text();
        return items;
    }

    // The set's item of the menu just opened, triggered.
    bool startFromMenu(const QString& name) const {
        openMenu();
        for (QAction* a : view().mnuplaysets->actions())
            if (a->text() == menuText(name) && a->objectName() == "mnuset") {
                a->trigger();
                return true;
            }
        ADD_FAILURE() << "no menu item for the set " << name.toStdString();
        return false;
    }

    void saveSet(const QString& name) {
        host.inputs.push_back(name);
        view().mnusaveset->trigger();
    }

    // The line of the last program started.
    QString startedLine() const {
        return host.starts.empty() ? QStringLiteral("<nothing started>")
                                   : host.starts.back().commandLine;
    }

    template <typename Dialog>
    Dialog* shownDialog() const {
        QApplication::processEvents();
        for (Dialog* d : form->findChildren<Dialog*>())
            if (d->isVisible()) return d;
        return nullptr;
    }

    // A new window on the same settings, as after a restart of the launcher.
    frmd2fe& restart() {
        form.reset();
        host.calls.clear();
        host.messages.clear();
        host.starts.clear();
        frmd2fe& f = load();
        QApplication::processEvents();
        return f;
    }
};

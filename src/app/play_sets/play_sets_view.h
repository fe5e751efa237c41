#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "sets/load_order.h"
#include "sets/play_set.h"

class QAction;
class QMenu;
class QMenuBar;

// Writes a desktop shortcut that starts the set: the file written, or the empty text and why.
using ShortcutWriter = std::function<QString(const QString& setName, QString* reason)>;

// The "Play Sets" menu and what the window holds for it: the order the user gave the level
// list's current choice, and the last run of this session.
struct PlaySetsView {
    QMenu* mnuplaysets = nullptr;
    QAction* mnusaveset = nullptr;     // "Save as Play Set…"
    QAction* mnumanagesets = nullptr;  // "Manage Play Sets…"
    QAction* mnuloadorder = nullptr;   // "Load Order…" of the current choice
    QAction* mnurunagain = nullptr;    // "Run Again", Ctrl+R
    QAction* setsStart = nullptr;      // the separator the sets' items follow

    // Held until the level list's choice changes; without it the choice's own order.
    std::optional<LoadOrder> heldOrder;
    // The last run started from the window in this session; before the first, the one the
    // sets file recorded is asked for.
    std::optional<PlaySet> lastRun;
    // Whether Run Again's tick says for sure if there is one: the menu read the file, or a run
    // of this session was made. Until then a sets file is taken to hold one.
    bool lastRunKnown = false;
    // What the manager's "Make Desktop Shortcut" calls; without one the button is not shown.
    ShortcutWriter shortcutWriter;
};

// The menu, placed on the bar before the given menu.
void buildPlaySetsMenu(PlaySetsView& view, QMenuBar* bar, QMenu* before);

using SetAction = std::function<void(const PlaySet&)>;
// What another part adds to a set's items ("Continue <name>"), right after them.
using SetItemsAdder = std::function<void(QMenu&, const PlaySet&)>;

// The items of one set, added to the menu: its name, starting it, then what besides adds.
void addSetItems(QMenu* menu, const PlaySet& set, const SetAction& start,
                 const SetItemsAdder& besides = {});

// Puts one set's items after the separator for each set, in the order given (newest first),
// in place of those there before.
void fillSetItems(PlaySetsView& view, const QList<PlaySet>& sets, const SetAction& start,
                  const SetItemsAdder& besides = {});

// The name of the set's game as the window shows it ("Doom2", "Shadow Warrior").
QString setGameName(const PlaySet& set);

// The set's name as a menu item's text: an ampersand shows as itself.
QString menuText(const QString& name);

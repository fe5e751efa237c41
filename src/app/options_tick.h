#pragma once

#include <QString>
#include <functional>

class Host;
class QAction;
class QMenu;

// An item of the Options menu that is ticked or not as the settings file says. The tick is
// read again each time the menu opens (another copy of the launcher may have changed it), and
// only the user's click is written; a settings file that can not be written says so, naming
// it, and the tick shows the file as it is.
struct OptionsTick {
    QString text;
    QString objectName;
    QString toolTip;
    bool tickedAtFirst = false;
    std::function<QString()> settingsFile;  // the file the window uses, at the moment asked
    std::function<bool()> shown;            // what the file holds now
    std::function<bool(bool ticked, QString* reason)> keep;
};

// Puts the item into the menu before the given item.
QAction* addOptionsTick(QMenu& menu, QAction* before, Host& host, OptionsTick tick);

#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "app/play_sets/play_sets_view.h"
#include "sets/play_set.h"

class Host;
class QListWidget;
class QPushButton;

// "Manage Play Sets": the sets, newest first, each with its game, engine and files; rename,
// delete (asked first), their load order, and a desktop shortcut for one. Every change goes
// to the sets file at once; messages and questions go through the host.
class ManagePlaySetsDialog : public QDialog {
    Q_OBJECT
  public:
    ManagePlaySetsDialog(Host& host, const QString& setsFolder, ShortcutWriter shortcut,
                         QWidget* parent);

    QListWidget* lstsets;
    QPushButton* btnrename;
    QPushButton* btndelete;
    QPushButton* btnorder;
    QPushButton* btnshortcut;

    // Reads the sets again, keeping the named one chosen when it is still there.
    void showSets(const QString& chosen = {});

  private:
    // The chosen set, or none.
    const PlaySet* chosenSet() const;
    void renameChosen();
    void deleteChosen();
    void orderChosen();
    void shortcutForChosen();
    void showButtons();
    void tell(const QString& text);

    Host& host_;
    QString folder_;
    ShortcutWriter shortcut_;
    QList<PlaySet> sets_;
};

// One line of the list: the name, the game, the program's file name and the files in load order
// (those left out in brackets).
QString setSummary(const PlaySet& set);

// Opens the manager over the window; it stays open until closed, blocking input to the window.
void openPlaySetsManager(Host& host, const QString& setsFolder, ShortcutWriter shortcut,
                         QWidget* parent);

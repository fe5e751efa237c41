#pragma once

#include <QDialog>
#include <QList>
#include <functional>

#include "sets/play_set.h"

class QListWidget;
class QPushButton;

// "Load Order": the files in the order they are loaded, moved with "Move Up" and "Move Down"
// or by dragging, each with a tick (unticked: left out of the run).
class LoadOrderDialog : public QDialog {
    Q_OBJECT
  public:
    LoadOrderDialog(const QList<SetFile>& files, QWidget* parent);

    // The files as the list shows them now.
    QList<SetFile> files() const;

    QListWidget* lstorder;
    QPushButton* btnup;
    QPushButton* btndown;

  private:
    void move(int by);
    void showButtons();
};

// Opens the dialog over the window for the files; when the user confirms, accepted gets them
// in the order and with the ticks chosen. The window stays responsive meanwhile: the dialog
// blocks only input to the window below it.
void askLoadOrder(QWidget* parent, const QList<SetFile>& files,
                  std::function<void(const QList<SetFile>&)> accepted);

#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "launch/map_choice.h"
#include "launch/map_fit.h"
#include "launch/map_warp.h"
#include "maps/map_list.h"

class Host;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class MapLoader;
struct LauncherState;
struct LevelView;

// The boxes of the window's other parts the map choice works with: the warp boxes it fills by
// choosing a map and follows as they are typed in, the program box it reads the engine from,
// and the command line whose tip says when the engine can't run the maps.
struct MapChoiceBoxes {
    QLineEdit* txtwarp = nullptr;
    QLineEdit* txtlevel = nullptr;
    QLineEdit* txtexe = nullptr;
    QLineEdit* txtcmdline = nullptr;
};

// What the map choice reads of the level tab, the program box and the chosen game (the
// state's); launch/map_choice.h makes it of what is shown.
MapChoiceInput readMapChoiceInput(const LevelView& view, const QString& programText,
                                  LauncherState& state);

// Where the map's popup drawing goes (global pixels): above the choice, within the window's
// right edge when the window is wide enough, and always within the screen's free area.
QPoint popupPlace(const QRect& choice, QSize popup, const QRect& window, const QRect& screen);

// The level tab's "Map:" choice: the maps of the chosen files by name, the warp boxes filled
// by choosing one, the drawing of the chosen map (beside the choice in a larger window, on
// hover at the classic size), and the warning when the chosen engine can't run the maps.
class MapChooser : public QObject {
    Q_OBJECT
  public:
    // Its controls go on the level tab's page, below the text files' list; the window holds
    // its popup and its waits.
    MapChooser(QWidget& window, QWidget* page, LevelView& view, const MapChoiceBoxes& boxes,
               Host& host, LauncherState& state);

    QLabel* Label20;  // "Map:"
    QComboBox* cbomap;
    QLabel* imgmap;  // the drawing beside the choice, in a larger window

    // The warning for the run, from what the worker found for the files as they are now;
    // empty when nothing is wrong or the worker is not done yet.
    QString runWarning();
    // Asks whether to start anyway when the chosen engine can't run the chosen maps; true to go
    // on (also when nothing is wrong). While the worker still reads the files it waits for it,
    // the window answering; false when the user cancels the wait.
    bool confirmRun();

    const MapList& list() const { return list_; }
    // True while a list or a drawing is being made.
    bool busy() const;
    // Reads the window's choice again and makes the list anew when the files changed.
    void refresh();
    // Shows the listed map the warp boxes name, or none when the files hold no such map.
    void followBoxes();

  private:
    MapLoader& loader();
    QLabel& popup();
    void showList(const MapList& list);
    void choose(int index);
    WarpChoice warpFor(const MapChoice& m) const;
    // The row of the map the warp boxes name, or -1.
    int boxesMap() const;
    void askPicture();
    void showTip();
    // Waits for the worker's needs of the files chosen; false when they are not known.
    bool awaitNeeds();
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString filePath(int file) const;
    MapFitInput fitInput(const MapList& list, unsigned needs) const;

    QWidget& window_;
    LevelView& view_;
    MapChoiceBoxes boxes_;
    Host& host_;
    LauncherState& state_;
    MapLoader* loader_ = nullptr;
    QLabel* popup_ = nullptr;
    MapChoiceInput input_;
    MapList list_;
    unsigned deepNeeds_ = 0;
    bool needsKnown_ = false;    // deepNeeds_ is the worker's answer for input_'s files
    QSize pictureSize_;          // the size of the drawing asked for last
    bool fillingBoxes_ = false;  // choosing a map writes the warp boxes
};

#pragma once

#include <QString>

// The boxes a run unticks when it is over, by their names in the window.
enum class OneShotBox {
    chkextraparm,
    chkrdemo,
    chkpdemo,
    chknomonsters,
    chkfast,
    chkrespawn,
    chkload,
    chkusegrp,
    chkusecon,
};

// What a run does to the main window. A run takes this with what the user chose, the launcher
// state and the host, and touches nothing else of the window; the window carries the effects
// out, and a test can record them.
class RunWindow {
  public:
    virtual ~RunWindow() = default;

    // The window goes out of the game's way before the game starts.
    virtual void minimize() = 0;
    // Puts the WAD list into the hidden box that holds it, and gives back what the box holds:
    // the list the user is shown and the game is started with.
    virtual QString holdWadList(const QString& wadList) = 0;
    // Unticks the box; its own action runs, as when the user unticks it.
    virtual void untick(OneShotBox box) = 0;
    // The level list reads its folder again.
    virtual void refreshLevelList() = 0;
    // A run remembered its level folder: the menu of recent folders lists them again.
    virtual void recentFoldersChanged() = 0;
    // The window is shown and made active (a minimised window stays minimised).
    virtual void showActive() = 0;
    // Before a start: when the chosen engine can't run the chosen maps, the window asks whether
    // to start anyway. True goes on; a window that does not check goes on.
    virtual bool confirmMaps() { return true; }
};

#pragma once

#include <QString>

#include "launch/run_window.h"

// The main window as a run sees it, noting whether the run got as far as starting its program
// (it goes out of the game's way just before). For a run of another choice than the window's
// own (a play set, the last run again, a network game of a set) the window goes out of the
// way and comes back, and its hidden WAD-list box and recent folders serve the run, but its
// boxes are not unticked, its level list keeps its choice, and its maps are not the run's, so
// it asks nothing about them. For the window's own choice everything goes through.
class SetRunWindow : public RunWindow {
  public:
    explicit SetRunWindow(RunWindow& window, bool windowsOwnChoice = false)
        : window_(window), windowsOwnChoice_(windowsOwnChoice) {}

    bool started() const { return started_; }

    void minimize() override {
        started_ = true;
        window_.minimize();
    }
    QString holdWadList(const QString& wadList) override { return window_.holdWadList(wadList); }
    void untick(OneShotBox box) override {
        if (windowsOwnChoice_) window_.untick(box);
    }
    void refreshLevelList() override {
        if (windowsOwnChoice_) window_.refreshLevelList();
    }
    void recentFoldersChanged() override { window_.recentFoldersChanged(); }
    void showActive() override { window_.showActive(); }
    bool confirmMaps() override { return !windowsOwnChoice_ || window_.confirmMaps(); }

  private:
    RunWindow& window_;
    bool windowsOwnChoice_;
    bool started_ = false;
};

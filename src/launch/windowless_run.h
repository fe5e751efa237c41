#pragma once

#include <QString>

#include "launch/run_window.h"

// The run window of a run started without the main window (a play set from the command line,
// a desktop shortcut): there is no window to move out of the way, no boxes to untick and no
// list to read again. The WAD list is held as the window's hidden box holds it, so the line is
// the one the window would start.
class WindowlessRun : public RunWindow {
  public:
    // The run got as far as starting its game (it moves the window out of the way first).
    bool reachedStart() const { return reachedStart_; }

    void minimize() override { reachedStart_ = true; }
    QString holdWadList(const QString& wadList) override {
        // The window's box holds as much as a line edit does.
        return wadList.left(kBoxLength);
    }
    void untick(OneShotBox) override {}
    void refreshLevelList() override {}
    void recentFoldersChanged() override {}
    void showActive() override {}

  private:
    static constexpr qsizetype kBoxLength = 32767;
    bool reachedStart_ = false;
};

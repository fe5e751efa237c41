#pragma once

#include "launch/run_selection.h"
#include "shared/launcher_state.h"

class WindowLinks;
struct CommandLineRow;

// Shows the command line of the run the visible tab's button starts, with what it leaves out
// of the choice as the line's tip; an empty line says why it is empty. Nothing while a run is
// going on. Shown again at once too after a change the view does not follow by itself (an
// order given in a dialog).
void showPlannedLine(CommandLineRow& row, const WindowLinks& window, LauncherState& state);

// The command-line view works its line out again after every change of a control that feeds a
// run. While a run is going on it waits: the run unticks its one-shot boxes and reads the
// level list again, each a change, and the line is worked out once, when the run is over.
class HeldCommandLine {
  public:
    HeldCommandLine(CommandLineRow& row, const WindowLinks& window, LauncherState& state);
    // A run of another choice than the window's (a play set): the row shows that run's line
    // (worked out from its own choice and state) until the run is over, then the window's own.
    HeldCommandLine(CommandLineRow& row, const WindowLinks& window, LauncherState& state,
                    const RunSelection& in, LauncherState runState);
    ~HeldCommandLine();
    HeldCommandLine(const HeldCommandLine&) = delete;
    HeldCommandLine& operator=(const HeldCommandLine&) = delete;

  private:
    CommandLineRow& row_;
    const WindowLinks& window_;
    LauncherState& state_;
};

#pragma once

#include "launch/run_selection.h"
#include "shared/launcher_state.h"

class frmd2fe;

// The command-line view works its line out again after every change of a control that feeds a
// run. While a run is going on it waits: the run unticks its one-shot boxes and reads the
// level list again, each a change, and the line is worked out once, when the run is over.
class HeldCommandLine {
  public:
    explicit HeldCommandLine(frmd2fe& form);
    // A run of another choice than the window's (a play set): the view shows that run's line
    // until the run is over, then the window's own again.
    HeldCommandLine(frmd2fe& form, const RunSelection& in, LauncherState state);
    ~HeldCommandLine();
    HeldCommandLine(const HeldCommandLine&) = delete;
    HeldCommandLine& operator=(const HeldCommandLine&) = delete;

  private:
    frmd2fe& form_;
};

// Works the line out again now: after a change the view does not follow by itself (an order
// given in a dialog, a choice in a drop-down that only the state holds).
void showCommandLineAgain(frmd2fe& form);

#pragma once

class WindowLinks;
struct CommandLineRow;
struct LauncherState;

// Shows the command line of the run the visible tab's button starts, with what it leaves out
// of the choice as the line's tip; an empty line says why it is empty. Nothing while a run is
// going on.
void showPlannedLine(CommandLineRow& row, const WindowLinks& window, LauncherState& state);

// The command-line view works its line out again after every change of a control that feeds a
// run. While a run is going on it waits: the run unticks its one-shot boxes and reads the
// level list again, each a change, and the line is worked out once, when the run is over.
class HeldCommandLine {
  public:
    HeldCommandLine(CommandLineRow& row, const WindowLinks& window, LauncherState& state);
    ~HeldCommandLine();
    HeldCommandLine(const HeldCommandLine&) = delete;
    HeldCommandLine& operator=(const HeldCommandLine&) = delete;

  private:
    CommandLineRow& row_;
    const WindowLinks& window_;
    LauncherState& state_;
};

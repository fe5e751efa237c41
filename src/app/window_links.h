#pragma once

#include <QString>
#include <optional>

#include "launch/run_selection.h"
#include "multiplayer/network_launch.h"

class frmreadtxt;
struct GameProfile;
struct NetworkSetRun;

// The runs the window's buttons and lists start.
enum class WindowRun {
    DoomEngine,        // "Run Doom", a double click in the level list
    BuildEngine,       // the Build games' run button, the same double click
    FindWads,          // the Setup tab's WAD search
    SaveResponseFile,  // the Setup tab's "Save Response File"
    RunResponseFile,   // a double click in the response list
    DoomNetwork,       // the Multiplayer tab's "Play"
    Commit,            // the Multiplayer tab's Build-game network run
};

// What one part of the window asks of the others. The parts never include each other: their
// handlers take this, and the window (frmd2fe) carries each request out on the part it goes to.
// A test of one part can hand it a window of its own that records the requests.
class WindowLinks {
  public:
    // The game chosen again, as its option button does.
    virtual void chooseGame(const GameProfile& game) = 0;
    // The Setup tab shown, with the found programs offered for the chosen game.
    virtual void offerSetup() = 0;
    // The Setup tab's data file box shows the chosen game's data file (as the user reads it).
    virtual void showDataFile(const QString& shown) = 0;
    // The rest of the window fits the game chosen (the state's): its run button shown with
    // its caption, the level browser in the game's drive and level folder, the response list
    // in the game's folder.
    virtual void fitToGame(const GameProfile& game, const QString& levelFolder) = 0;
    // The level browser moved to the folder; false when it is not there (the user is told).
    virtual bool showLevelFolder(const QString& folder) = 0;
    // The text viewer, made the first time a file is shown.
    virtual frmreadtxt& viewer() = 0;
    // The run, read from the window's controls as its button reads them.
    virtual void run(WindowRun which) = 0;

    // What the command-line view shows the line of: whether the Multiplayer tab is shown, the
    // choice of a one-player run, of a network run (the Multiplayer tab is read only while it is
    // shown), and the game's caption on its option button.
    virtual bool showsMultiplayerTab() const = 0;
    virtual RunSelection shownSelection() const = 0;
    virtual NetworkRun shownNetworkRun() const = 0;
    // The network run with the Multiplayer tab's chosen play set; nothing without one.
    virtual std::optional<NetworkSetRun> shownNetworkSet(const NetworkRun& window) const = 0;
    virtual QString gameCaption(const GameProfile& game) const = 0;

  protected:
    ~WindowLinks() = default;
};

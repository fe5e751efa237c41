// The runs as the window's buttons and lists start them: the RunWindow side's counterpart.
#include <QLineEdit>

#include "app/command_line_view.h"
#include "app/frmd2fe.h"
#include "app/multiplayer_tab/network_play_set.h"
#include "app/play_sets/set_run_place.h"
#include "app/run_readers.h"
#include "launch/build_launch.h"
#include "launch/doom_launch.h"
#include "launch/response_file.h"
#include "launch/wad_list.h"
#include "multiplayer/network_launch.h"
#include "platform/file_list.h"

void frmd2fe::run(WindowRun which) {
    // The line shown waits for the run's end (app/command_line_view.h).
    const HeldCommandLine oneLine(commandLine, *this, state);
    // A run of the window's own choice is kept as the last run once it started its program.
    const auto keptAsLast = [this](const RunSelection& in, auto start) {
        SetRunPlace place = setRunPlace(*this);
        runKeptAsLast(place, in, chosenMap(mapChoice), start);
    };
    switch (which) {
        case WindowRun::DoomEngine: {
            const RunSelection in = shownSelection();
            keptAsLast(in, [&](RunWindow& window) { RunDoomEngine(in, state, host, window); });
            break;
        }
        case WindowRun::BuildEngine: {
            const RunSelection in = shownSelection();
            keptAsLast(in, [&](RunWindow& window) { RunBuildEngine(in, state, host, window); });
            break;
        }
        case WindowRun::FindWads:
            FindWads(shownSelection(), state, host, *this);
            break;
        case WindowRun::SaveResponseFile:
            SaveResponseFile(shownSelection(), txtresname->text(), state, host, *this);
            break;
        case WindowRun::RunResponseFile:
            RunResponseFile(txtexe->text(), fileresponse->fileName(), state, host);
            break;
        // The Multiplayer tab's runs start the play set chosen there, else the window's choice.
        case WindowRun::DoomNetwork:
        case WindowRun::Commit: {
            const NetworkStart start =
                which == WindowRun::DoomNetwork ? playDoomNetwork : playCommit;
            const NetworkRun run = shownNetworkRun();
            if (!startNetworkSet(multiplayerTab(), run, state, host, *this, start))
                start(run, state, host, *this);
            break;
        }
    }
}

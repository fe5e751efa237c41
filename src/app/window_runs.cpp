// The runs as the window's buttons and lists start them: the RunWindow side's counterpart.
#include <QLineEdit>

#include "app/command_line_view.h"
#include "app/frmd2fe.h"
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
    switch (which) {
        case WindowRun::DoomEngine:
            RunDoomEngine(selection(levelView, gameFrame), state, host, *this);
            break;
        case WindowRun::BuildEngine:
            RunBuildEngine(selection(levelView, gameFrame), state, host, *this);
            break;
        case WindowRun::FindWads:
            FindWads(selection(levelView, gameFrame), state, host, *this);
            break;
        case WindowRun::SaveResponseFile:
            SaveResponseFile(selection(levelView, gameFrame), txtresname->text(), state, host,
                             *this);
            break;
        case WindowRun::RunResponseFile:
            RunResponseFile(txtexe->text(), fileresponse->fileName(), state, host);
            break;
        case WindowRun::DoomNetwork:
            playDoomNetwork(networkRun(levelView, gameFrame, multiplayerTab()), state, host, *this);
            break;
        case WindowRun::Commit:
            playCommit(networkRun(levelView, gameFrame, multiplayerTab()), state, host, *this);
            break;
    }
}

#include "app/window_runs.h"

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

void RunDoomEngine(frmd2fe& form) {
    const HeldCommandLine oneLine(form);
    const RunSelection in = selection(form);
    SetRunPlace place = setRunPlace(form);
    runKeptAsLast(place, in, chosenMap(form),
                  [&](RunWindow& window) { RunDoomEngine(in, form.state, form.host, window); });
}

void RunBuildEngine(frmd2fe& form) {
    const HeldCommandLine oneLine(form);
    const RunSelection in = selection(form);
    SetRunPlace place = setRunPlace(form);
    runKeptAsLast(place, in, chosenMap(form),
                  [&](RunWindow& window) { RunBuildEngine(in, form.state, form.host, window); });
}

void FindWads(frmd2fe& form) {
    const HeldCommandLine oneLine(form);
    FindWads(selection(form), form.state, form.host, form);
}

void SaveResponseFile(frmd2fe& form) {
    const HeldCommandLine oneLine(form);
    SaveResponseFile(selection(form), form.txtresname->text(), form.state, form.host, form);
}

void RunResponseFile(frmd2fe& form) {
    const HeldCommandLine oneLine(form);
    RunResponseFile(form.txtexe->text(), form.fileresponse->fileName(), form.state, form.host);
}

// The Multiplayer tab's runs start the play set chosen there, else the window's choice.
void btnplay_Click(frmd2fe& form) {
    const HeldCommandLine oneLine(form);
    const NetworkRun run = networkRun(form);
    if (startNetworkSet(form.multiplayerTab(), run, form.state, form.host, form, playDoomNetwork))
        return;
    playDoomNetwork(run, form.state, form.host, form);
}

void btnbuildmulti_Click(frmd2fe& form) {
    const HeldCommandLine oneLine(form);
    const NetworkRun run = networkRun(form);
    if (startNetworkSet(form.multiplayerTab(), run, form.state, form.host, form, playCommit))
        return;
    playCommit(run, form.state, form.host, form);
}

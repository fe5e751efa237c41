#include "app/window_runs.h"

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

void RunDoomEngine(frmd2fe& form) {
    const HeldCommandLine oneLine(form.commandLine, form, form.state);
    RunDoomEngine(selection(form), form.state, form.host, form);
}

void RunBuildEngine(frmd2fe& form) {
    const HeldCommandLine oneLine(form.commandLine, form, form.state);
    RunBuildEngine(selection(form), form.state, form.host, form);
}

void FindWads(frmd2fe& form) {
    const HeldCommandLine oneLine(form.commandLine, form, form.state);
    FindWads(selection(form), form.state, form.host, form);
}

void SaveResponseFile(frmd2fe& form) {
    const HeldCommandLine oneLine(form.commandLine, form, form.state);
    SaveResponseFile(selection(form), form.txtresname->text(), form.state, form.host, form);
}

void RunResponseFile(frmd2fe& form) {
    const HeldCommandLine oneLine(form.commandLine, form, form.state);
    RunResponseFile(form.txtexe->text(), form.fileresponse->fileName(), form.state, form.host);
}

void btnplay_Click(frmd2fe& form) {
    const HeldCommandLine oneLine(form.commandLine, form, form.state);
    playDoomNetwork(networkRun(form), form.state, form.host, form);
}

void btnbuildmulti_Click(frmd2fe& form) {
    const HeldCommandLine oneLine(form.commandLine, form, form.state);
    playCommit(networkRun(form), form.state, form.host, form);
}

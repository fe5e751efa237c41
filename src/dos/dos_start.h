#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/host.h"

struct LauncherState;

// What a network game adds to the generated DOSBox configuration.
struct DosNetworkSetup {
    QStringList confLines;       // whole lines of extra sections, e.g. "[serial]",
                                 // "serial1=modem listenport:5000", "[ipx]", "ipx=true"
    QStringList autoexecBefore;  // DOS lines run before the program, e.g. "ipxnet connect ..."
    int ipxTunnelPort = 0;       // non-zero: the launcher serves the IPX tunnel on this UDP port
                                 // for as long as the game runs
};

// What a command tail longer than DOS allows (126 bytes) does.
enum class LongTail { ResponseFile /* Doom-engine games */, Refuse /* Build games, net tools */ };

struct DosStartRequest {
    QString commandLine;  // the classic command line, exactly as for a native start
    LongTail longTail = LongTail::Refuse;
    DosNetworkSetup network;  // empty for a one-player game
    // Runs once the game (or the DOSBox that runs it) has ended, when the launcher watches it.
    std::function<void()> afterEnd = {};
};

// The user's DOSBox choices from the Setup tab, kept in the settings file's DOSBox section.
struct DosboxSettings {
    QString program;              // the DOSBox program chosen; empty: looked for on PATH
    bool useOwnSettings = false;  // copy the user's own DOSBox configuration (not its autoexec)
};

// Reads the DOSBox section of the settings file (state.inifile), as every settings read does.
DosboxSettings readDosboxSettings(LauncherState& state);

// What starting a command line in a folder comes to, worked out without side effects (program
// headers are read, nothing is written or started).
struct DosStartPlan {
    bool dos = false;             // false: the command line starts natively, exactly as it stands
    QString program;              // the program file found (may be empty when none was found)
    QString kind;                 // what the program is, in words ("an MZ DOS program", ...)
    QString error;                // non-empty: nothing may start, and this says why
    QString dosbox;               // the DOSBox program that runs it
    QStringList dosboxArguments;  // "-conf" and the generated file
    QString dosLine;              // the DOS line run in DOSBox: program name and command tail
};

// The plan for the command line started in gameFolder (the current folder of the start).
DosStartPlan planGameStart(const DosStartRequest& request, const QString& gameFolder,
                           const DosboxSettings& settings);

// Starts the command line in the current folder (the game's folder, already entered): a native
// program as startGame does, a DOS program through DOSBox. Reports failures to the user
// (message naming the program, the decision and the reason) and returns false. A DOS program
// that DOSBox could not find, or that ends with an error level, is reported once DOSBox ends;
// with watchTheEnd false (the launcher ends right after the start) DOSBox is left to itself.
bool startGameProgram(Host& host, const DosStartRequest& request, WindowStyle style,
                      const QString& folderError, const DosboxSettings& settings,
                      bool watchTheEnd = true);

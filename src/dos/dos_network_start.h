#pragma once

#include <QString>
#include <optional>

#include "dos/dos_network.h"
#include "dos/dos_start.h"
#include "platform/host.h"

// A network program's start as the launches ask for it: the classic command line, and the
// link and boxes DOSBox needs when the program turns out to be a DOS program.
struct NetworkStartInput {
    QString commandLine;
    std::optional<DosLink> link;  // none: the line starts as it stands
    QString comport;
    QString phone;
    QString address;
    QString port;
};

// How long a client waits for its server on this machine before giving up.
inline constexpr int kServerWaitMs = 60000;

// The start request for the program the command line names, in the current folder (the
// game's folder): a native program's line untouched; for a DOS program the link's DOSBox
// lines, once the boxes are checked and, for a client on this machine, once its server
// listens. No value when the start must not happen: the user has been told why (or
// cancelled the wait). A folder that could not be entered gives the plain request, whose
// start reports that.
std::optional<DosStartRequest> prepareNetworkStart(Host& host, const NetworkStartInput& input,
                                                   const QString& folderError,
                                                   const DosboxSettings& settings,
                                                   int serverWaitMs = kServerWaitMs);

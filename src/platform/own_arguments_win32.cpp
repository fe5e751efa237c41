#include "platform/own_arguments.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/command_line.h"

// The narrow argv has been through the code page, which turns "уровень.wad" into "???????.wad"
// on a Western system; the wide command line has the names as they were typed.
QString ownArgumentText(int, char**) {
    return argumentTextFromRawCommandLine(QString::fromWCharArray(::GetCommandLineW()));
}

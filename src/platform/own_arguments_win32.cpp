#include "platform/command_line.h"
#include "platform/own_arguments.h"
#include "platform/win32_api.h"

// The narrow argv has been through the code page, which turns "уровень.wad" into "???????.wad"
// on a Western system; the wide command line has the names as they were typed.
QString ownArgumentText(int, char**) {
    return argumentTextFromRawCommandLine(QString::fromWCharArray(::GetCommandLineW()));
}

/*
 * Does nothing, because the standard streams need no attaching here.
 */
#include "platform/console_output.h"

void reachStartingConsole() {}

/*
 * Passes argv on to argumentText, which makes the one text.
 */
#include "platform/command_line.h"
#include "platform/own_arguments.h"

QString ownArgumentText(int argc, char** argv) { return argumentText(argc, argv); }

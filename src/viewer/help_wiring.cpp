/*
 * Defines wireHelpAndAbout with an empty body: calling it connects nothing.
 */
#include "app/frmd2fe.h"
#include "app/wiring.h"

void wireHelpAndAbout(frmd2fe&) {}

/*
 * Holds an empty wiring step: calling it connects nothing.
 */
#include "app/frmd2fe.h"
#include "app/wiring.h"

void wireLevelBrowser(frmd2fe&) {}

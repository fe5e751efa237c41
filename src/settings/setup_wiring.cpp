/*
 * Leaves the form as it is: wireSetup connects nothing.
 */
#include "app/frmd2fe.h"
#include "app/wiring.h"

void wireSetup(frmd2fe&) {}

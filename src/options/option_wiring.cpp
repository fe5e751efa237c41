/*
 * Supplies an option wiring step that does nothing with its argument.
 */
#include "app/frmd2fe.h"
#include "app/wiring.h"

void wireOptionSwitches(frmd2fe&) {}

/*
 * Defines a wiring step that connects nothing on the form.
 */
#include "app/frmd2fe.h"
#include "app/wiring.h"

void wireGameSelection(frmd2fe&) {}

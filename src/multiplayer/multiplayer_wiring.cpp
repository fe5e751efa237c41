#include "app/frmd2fe.h"
#include "app/wiring.h"

void wireMultiplayer(frmd2fe&) {}

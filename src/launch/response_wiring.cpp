#include "app/frmd2fe.h"
#include "app/wiring.h"

void wireResponseFiles(frmd2fe&) {}

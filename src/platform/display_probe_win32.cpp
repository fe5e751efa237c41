#include "platform/display_probe.h"

// A Windows session always has its desktop.
QString missingDisplay() { return {}; }

#pragma once

#include "viewer/manual_location.h"

class Host;
class WindowLinks;

// Help, "Manual" (F1): the manual in the desktop's program for text, or in the launcher's
// own viewer where the desktop has none.
void mnumanual_Click(WindowLinks& window, Host& host);

#pragma once

#include "app/play_sets/set_runs.h"

class frmd2fe;

// The window as the Play Sets handlers use it: its host and state, itself as the runs'
// window, its Play Sets view, and its command-line view holding a set's line while it runs.
SetRunPlace setRunPlace(frmd2fe& form);

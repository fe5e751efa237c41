#pragma once

#include <QString>
#include <functional>

#include "sets/play_set.h"
#include "sets/set_run.h"

class QAction;
class QMenu;

// "Continue <name>" beside a play set's item: starts the set loading its newest save. It is
// shown greyed, with the reason in its tip, while the set has no save to continue (or Keep
// Saves Apart is off); the set's own item starts it from the beginning. start gets the run's
// input, as the set's own item hands it to the runs.
QAction* addContinueItem(QMenu& menu, const PlaySet& set, const LauncherState& state,
                         std::function<void(const SetRunInput&)> start);

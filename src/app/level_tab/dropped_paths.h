#pragma once

#include <QString>
#include <QStringList>

class Host;
class WindowLinks;
struct LauncherState;
struct LevelView;

// Dropped or typed paths, planned by planDrop (launch/level_drop.h), carried out on the level
// browser.

// Carries the plan out for the chosen game (the state's); a text file shows in the window's
// viewer, anything refused is told in one message naming it.
void openDroppedPaths(LevelView& view, WindowLinks& window, Host& host, const LauncherState& state,
                      const QStringList& paths);

// A path typed by the user: "~" is the home folder, a relative path counts from the folder
// shown, outer quotes go; a path that is not there is told.
void goToTypedPath(LevelView& view, WindowLinks& window, Host& host, const LauncherState& state,
                   const QString& typed);

#pragma once

#include <QString>
#include <QStringList>

class frmd2fe;

// Dropped or typed paths, planned by planDrop (launch/level_drop.h), carried out on the level
// browser.

// Carries the plan out; anything refused is told in one message naming it.
void openDroppedPaths(frmd2fe& form, const QStringList& paths);

// A path typed by the user: "~" is the home folder, a relative path counts from the folder
// shown, outer quotes go; a path that is not there is told.
void goToTypedPath(frmd2fe& form, const QString& typed);

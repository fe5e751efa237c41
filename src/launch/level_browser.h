#pragma once

#include <QString>

class frmd2fe;

// Moves the level browser to the folder (its file lists follow). An empty text leaves it
// where it is; a folder that can not be read leaves it there too, and the user is told.
void showLevelFolder(frmd2fe& form, const QString& folder);

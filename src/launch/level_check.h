#pragma once

#include <QChar>
#include <QString>

#include "launch/launch_lines.h"

class Host;

// The path of the first selected file of the kind ("WAD", "MAP") that is no longer a file in
// the folder (moved or deleted after the list was read); the empty text when all are there.
QString missingLevel(const LevelSelection& levels, const QString& kind, QChar separator);

// Before a launch puts the level list's files of the kind on its command line: false, after
// telling the user which file is gone, when one is. The launch then starts nothing and
// changes nothing.
bool selectedLevelsPresent(const LevelSelection& levels, const QString& kind, Host& host);

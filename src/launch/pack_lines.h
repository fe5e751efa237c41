#pragma once

#include <QString>

#include "launch/launch_lines.h"
#include "packs/pack_files.h"

// What the level packs add to a one-player line, as plain functions of the files a run takes
// from them. Nothing is added when no pack or patch is chosen: the line is the classic one.

// Whether any chosen file is a pack or a patch (otherwise the packs need not be asked).
bool choosesPacks(const LevelSelection& levels);

// The game program's reading of archives, by the name of the program the line starts (the
// first word of the program box). For a .pk3 it can not read, the engines of the table that
// can and that are found on the PATH.
PackReader packReaderFor(const QString& exeText, const LevelSelection& levels);

// The packs' WADs as level list entries (each path and one blank), to follow the chosen WADs.
QString packWadEntries(const RunFiles& files);

// " -deh" and each patch, or nothing: it follows the WAD list.
QString patchSwitch(const RunFiles& files);

// The packs' maps as level list entries, to follow the chosen maps.
QString packMapEntries(const RunFiles& files);

// The CON and GRP fragments: the user's own choice when there is one, else a pack's first CON
// (" /x") or GRP (" /g") file, else nothing.
QString packCon(const QString& excon, const RunFiles& files);
QString packGrp(const QString& exgrp, const RunFiles& files);

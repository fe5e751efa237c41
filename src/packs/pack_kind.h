#pragma once

#include <QByteArrayView>
#include <QString>

#include "packs/pack_files.h"

// What a file is by its name alone: the listing's guess, before anything is unpacked.
PackKind kindByName(const QString& fileName);

// How many of a file's first bytes kindByContent looks at.
inline constexpr qsizetype kSniffBytes = 64;

// What a file is by its first bytes (up to kSniffBytes) and its name: a WAD is known by its
// "IWAD" or "PWAD" header whatever it is called, and a file called .wad without one is not
// given to a game as a WAD; a patch is text (no NUL byte) called .deh or .bex, or any file that
// starts as DeHackEd writes its patches.
PackKind kindByContent(const QString& fileName, QByteArrayView head);

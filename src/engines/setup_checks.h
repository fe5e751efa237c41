#pragma once

#include <QString>
#include <QStringList>

#include "engines/discovery.h"

// The question put before a program is saved for a game it does not play: a native engine or
// a DOS game's program that the tables know, of another family of games than the game of the
// settings section (Doom and Doom2 are one family). Empty when there is nothing to ask: the
// program plays the game, or the tables do not know it.
QString foreignProgramQuestion(const QString& programName, const QString& section);

// Whether a game can only be played with its own data file, which no free project replaces
// (Heretic and Hexen); its name ("HERETIC.WAD") or the empty text.
QString ownDataFileOf(const QString& section);

// Whether the search found a data file of the game.
bool foundDataFor(const Findings& findings, const QString& section);

// What the user is told when a native engine is saved for such a game and no data file for
// it was found: where the engines look (the game's folder and the search's data folders) and
// which file is needed.
QString missingGameDataMessage(const QString& section, const QString& engineName,
                               const QStringList& dataFolders);

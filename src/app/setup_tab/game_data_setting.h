#pragma once

#include <QString>

class frmd2fe;

// The chosen game's data file (key iwad=), from the set-up tab's data file box. Written only
// when the box names a file or the section already has the key, so a game set up without
// one keeps a section that older copies read the same. False with *reason when the write
// failed.
bool saveGameDataFile(frmd2fe& form, QString* reason);

// Why the data file box's file can not be saved for the chosen game, naming the file; the empty
// text when it can, when the box is empty, and for a Build-engine game, which has none.
QString dataFileSaveProblem(frmd2fe& form);

// For a game that only its own data file plays (Heretic, Hexen): the message when a native
// engine is saved for it with the data file box empty and the search found no data of the
// game; the empty text otherwise (and while the search has not ended).
QString missingGameDataProblem(frmd2fe& form, const QString& program);

#pragma once

#include <QString>

class FoundListView;
struct LauncherState;
struct SetupView;

// The chosen game's data file (key iwad=), from the set-up tab's data file box. Written only
// when the box names a file or the section already has the key, so a game set up without
// one keeps a section that older copies read the same. False with *reason when the write
// failed.
bool saveGameDataFile(const SetupView& view, LauncherState& state, QString* reason);
// The same for a data file given (empty: none).
bool saveGameDataFile(const QString& dataFile, LauncherState& state, QString* reason);

// Why the data file box's file can not be saved for the chosen game, naming the file; the empty
// text when it can, when the box is empty, and for a Build-engine game, which has none.
QString dataFileSaveProblem(const SetupView& view, const LauncherState& state);

// For a game that only its own data file plays (Heretic, Hexen): the message when a native
// engine is saved for it with the data file box empty and the search found no data of the
// game; the empty text otherwise (and while the search has not ended). found is the tab's
// found list, when the tab has one.
QString missingGameDataProblem(const SetupView& view, const LauncherState& state,
                               const FoundListView* found, const QString& program);

#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "saves/save_move.h"

class Host;
struct LauncherState;

// How a run from a play set keeps the set's saves apart from the player's others and from
// every other set's: through the engine's save-folder switch, or, for a game that saves where
// nothing on its line can change (an engine without that switch, a DOS game in DOSBox), by
// moving the set's saves into that place for the run and back after it.
struct SetSaves {
    QString setName;
    QString folder;         // the set's save folder; empty: a classic run, nothing happens
    QStringList arguments;  // the engine's switch and the folder; empty when the saves move
    SaveSwap swap;          // when they move: the place, its save files' names, the folders
    bool loadsSlot = true;  // -loadgame takes a slot number; false: the save file's path

    bool kept() const { return !folder.isEmpty(); }
    bool moved() const { return kept() && arguments.isEmpty(); }
};

// What decides it, as plain values.
struct SetSavesChoice {
    QString playSet;                   // the set the run starts; empty for the window's own choice
    bool keepApart = true;             // Options > Keep Saves Apart
    QString savesRoot;                 // the launcher's saves folder
    const char* saveSwitch = nullptr;  // the engine's save-folder switch; null: none, or DOS
    bool loadsSlot = true;             // its -loadgame takes a slot (the DOS games' does)
    QString game;                      // the game's settings section
    QString gameFolder;                // the folder the game runs in
};

// The way for the choice: nothing for a run that is not a set's or with Keep Saves Apart off,
// and nothing for a game without a known save place that has no switch either.
SetSaves planSetSaves(const SetSavesChoice& choice);

// Options > Keep Saves Apart as the settings file holds it: on unless the user turned it off
// (the key is written only when the user changes it; the launcher offers it ticked once a play
// set exists, and a run from a set means one does).
bool keepSavesApart(const QString& settingsFile);
// What the Options menu shows: the user's choice, or, before there is one, ticked once any
// play set exists.
bool keepSavesApartShown(const QString& settingsFile, bool anySet);
// Keeps the user's choice; false with the reason when the settings file can't be written.
bool keepSavesApartChosen(const QString& settingsFile, bool keep, QString* reason);

// The launcher's saves folder for the settings file: beside it in a portable copy (the
// settings file is then not in the user's configuration folder), else the user's data folder.
QString savesRootOf(const QString& settingsFile);

// The way for the run the state and program box give.
SetSaves setSavesOf(const LauncherState& state, const QString& exeText);

// The line with the engine's save-folder switch and the folder behind it, when it takes one.
QString withSetSaves(const QString& line, const SetSaves& saves);

// What -loadgame takes for one of the set's saves (its slot, or its file for an engine that
// loads a file).
QString loadGameValue(const SetSaves& saves, const QString& fileName, int slot);

// "Continue": the load switch for the newest save of the set's folder, " -loadgame 3"; empty
// when the run keeps no saves apart or the set has no save yet (the set then starts as
// always).
QString continueLoad(const SetSaves& saves);

// What the Load Savegame tick's prompt gives when it was ticked without a slot: for a run that
// keeps a set's saves, the player chooses among the set's saves, listed by the description
// typed in the game and their time; otherwise, or when the set has none yet, the classic
// prompt asks for the slot. Empty on a cancel.
QString askedLoadValue(const SetSaves& saves, Host& host);

// Gets the set's folder ready before anything of the run happens. False, after a message
// naming the folder and the cause, when it can't take the saves: the run starts nothing.
bool setSavesReady(const SetSaves& saves, Host& host);

// For a run whose saves move: moves them in just before the start. The start runs inside
// (its program holding the place's lock); afterEnd, which the start calls once the game has
// ended, moves them back. When the start fails they move back at once. False when the move in
// was refused (said in a message) or the start failed.
using SetSavesStart = std::function<bool(std::function<void()> afterEnd)>;
bool startWithSetSaves(const SetSaves& saves, Host& host, const SetSavesStart& start);
// How many runs of this launcher have their set's saves in the game's place now, to be moved
// back when their game ends.
int setSavesAway();

// At a start of the launcher: finishes the moves a killed launcher left unfinished, telling
// the user of any that can't be finished.
void finishSetSaveMoves(const QString& settingsFile, Host& host);

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/held_lock.h"
#include "saves/save_file_move.h"

// For a game that saves where nothing on its line can change (an engine with no save-folder
// switch, a DOS game in DOSBox, which saves in the game's folder), a play set's saves are
// moved into that place before the run and back after it: the player's own save files there
// wait in a folder of the launcher's, the set's come in; after the game the save files there
// (the set's, new ones among them) go back to the set's folder and the player's own come
// back as they were, names, bytes and times. Each step is written to a journal first (see
// save_journal.h), so that a launcher killed in the middle leaves a move the next start
// finishes: nothing is lost or mixed up.
struct SaveSwap {
    QString place;         // the folder the game saves in
    QStringList patterns;  // its save files' names (see save_places.h)
    QString setFolder;     // the set's own saves
    QString movesFolder;   // the launcher's: journals, locks, the player's saves meanwhile
};

// The launcher's folder for moves below its saves folder.
QString saveMovesFolder(const QString& savesRoot);

// The saves moved in. The place stays locked while it lives and while any program holds
// lockHandle() (give it to the game through InheritedHandles), so no other start moves the
// saves there, and a next start does not move them back while the game still runs.
class MovedSaves {
  public:
    MovedSaves(SaveSwap swap, std::unique_ptr<HeldLock> lock);
    const SaveSwap& swap() const { return swap_; }
    std::intptr_t lockHandle() const { return lock_->handle(); }

  private:
    friend bool moveSavesOut(std::unique_ptr<MovedSaves> moved, const SaveMoveMark& mark,
                             QString* reason);
    SaveSwap swap_;
    std::unique_ptr<HeldLock> lock_;
};

// Moves the player's save files in the place aside and the set's in. A move that an earlier
// start left unfinished for the same place is finished first. None, with the reason, when the
// place is in use by another run or a step fails; the files are then as they were (or, when
// even putting them back fails, the journal is left for the next start).
std::unique_ptr<MovedSaves> moveSavesIn(const SaveSwap& swap, const SaveMoveMark& mark,
                                        QString* reason);

// After the game has ended: the save files in the place go to the set's folder (one of the
// same name already there is kept beside it as NAME.kept-N), and the player's come back.
// False with the reason when a step fails; the journal then lets the next start go on.
bool moveSavesOut(std::unique_ptr<MovedSaves> moved, const SaveMoveMark& mark, QString* reason);

// At a start: finishes every move that a killed launcher left in the folder (moved in: moved
// back out). Moves whose place a running game still holds are left for later. What could not
// be finished, one message per move naming its place; empty when all went well.
QStringList finishInterruptedSaveMoves(const QString& movesFolder, const SaveMoveMark& mark = {});

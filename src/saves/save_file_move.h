#pragma once

#include <QString>
#include <functional>

// Called after each change on the disk that a move makes, in order; a test stops there.
using SaveMoveMark = std::function<void()>;

// Moves one file (or link) to a name that is free, made so that a kill at any point leaves
// either the file at from, or a whole copy at to (with from perhaps still there), never a
// part under either name. Within one file system it is a rename; across file systems the
// bytes go to TO.tarvolin-part, are written to the disk, keep the file's times and
// permissions, and the copy is renamed to to before from is removed. The folder of to is
// made when missing.
bool moveSaveFile(const QString& from, const QString& to, const SaveMoveMark& mark,
                  QString* reason);

// Finishes such a move after a kill, whichever point it stopped at: nothing moved yet (moved
// now), the copy made (from removed), or done. A part copy left behind is removed first.
bool finishSaveFileMove(const QString& from, const QString& to, const SaveMoveMark& mark,
                        QString* reason);

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The journal of a save move: what the launcher is doing with the save files of one place,
// written (and on the disk) before each step, so that a launcher killed in the middle leaves
// enough for the next start to finish the move. The file:
//
//   tarvolin save move 1
//   phase=in                     in: moving in; running: moved in, the game may run; out:
//                                moving back
//   place=/games/doom2           the folder the game saves in
//   set=/home/me/.local/share/tarvolin/saves/Eviternity
//   held=/home/me/.local/share/tarvolin/saves/.moving/0123abcd/
//   pattern=doomsav*.dsg         one line per pattern
//   next=2                       the steps before it are done; it may be half done
//   move=/games/doom2/DOOMSAV0.DSG /home/me/.../held/DOOMSAV0.DSG
//   ...                          one line per step: from, a blank, to
//   end
//
// Values are the paths' bytes with every byte outside ! to ~ and every % written as %XX, so
// blanks, line breaks and names that are not UTF-8 come back exactly. A journal without its
// last line is not read.
struct SaveMoveStep {
    QString from;
    QString to;
    friend bool operator==(const SaveMoveStep&, const SaveMoveStep&) = default;
};

struct SaveJournal {
    enum class Phase { In, Running, Out };
    Phase phase = Phase::In;
    QString place;
    QString setFolder;
    QString heldFolder;
    QStringList patterns;
    QList<SaveMoveStep> steps;
    int next = 0;
    friend bool operator==(const SaveJournal&, const SaveJournal&) = default;
};

// The journal's bytes; false with the reason when a path can not be written as bytes.
bool journalBytes(const SaveJournal& journal, QByteArray* bytes, QString* reason);

// The journal read back; false with the reason for what is not one (cut short, another
// version, a step number past its steps).
bool readJournal(QByteArrayView bytes, SaveJournal* journal, QString* reason);

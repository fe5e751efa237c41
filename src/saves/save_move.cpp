/*
 * Swaps the save files in a game's folder with those of a play set and back again, with a journal
 * from which a later start can finish. moveSavesIn takes the place's lock, finishes an old
 * journal, then plans and runs the steps; the MovedSaves it returns carries the lock to
 * moveSavesOut, which plans the way back. Both go through runSteps, which writes the journal
 * forward as the files move. finishInterruptedSaveMoves takes up journals whose lock is free. On
 * the way back the set's saves must leave the place before the player's return.
 */
#include "saves/save_move.h"

#include <QCryptographicHash>
#include <QDir>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/exact_files.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"
#include "saves/save_journal.h"
#include "saves/save_places.h"

namespace fs = std::filesystem;

namespace {

// One place's files in the moves folder: KEY.journal, KEY.lock and the folder KEY/ with the
// player's saves meanwhile. The key is a digest of the place's path.
struct MoveFiles {
    QString journal, lock, held;
};

MoveFiles moveFiles(const QString& movesFolder, const QString& place) {
    QByteArray bytes;
    // Launches for the same place must arrive at the same key, since the lock and the journal are
    // found by it. A path without a byte form is hashed as UTF-8 instead of failing. The 24 hex
    // digits are the first 12 bytes of the digest.
    if (!pathBytes(absoluteFolderPath(place), &bytes)) bytes = place.toUtf8();
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(24));
    const QDir folder(movesFolder);
    return {folder.filePath(key + ".journal"), folder.filePath(key + ".lock"),
            folder.filePath(key)};
}

MoveFiles moveFilesOfJournal(const QString& journal) {
    QString base = journal;
    base.chop(int(qstrlen(".journal")));
    return {journal, base + ".lock", base};
}

// A journal of the swap with no steps yet.
SaveJournal journalOf(const SaveSwap& swap, const MoveFiles& files, SaveJournal::Phase phase) {
    return {.phase = phase,
            .place = swap.place,
            .setFolder = swap.setFolder,
            .heldFolder = files.held,
            .patterns = swap.patterns,
            .steps = {},
            .next = 0};
}

void marked(const SaveMoveMark& mark) {
    if (mark) mark();
}

// The save files in a folder, by name, in name order; parts of a copy are no saves.
QStringList saveFilesIn(const QString& folder, const QStringList& patterns) {
    QStringList names;
    std::error_code error;
    // A missing folder ends the loop at once and gives an empty list; moveSavesIn counts on that
    // for a held folder not made yet.
    for (fs::directory_iterator it(exactPath(folder), error), end; !error && it != end;
         it.increment(error)) {
        const QString name = exactPathText(it->path().filename());
        std::error_code kind;
        if (it->is_directory(kind) && !it->is_symlink(kind)) continue;
        if (name.endsWith(QLatin1String(".tarvolin-part"))) continue;
        if (isSaveFileName(name, patterns)) names.append(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

QStringList allFilesIn(const QString& folder) { return saveFilesIn(folder, {QStringLiteral("*")}); }

bool exists(const QString& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(exactPath(path), error));
}

QString in(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

bool writeJournal(const QString& path, const SaveJournal& journal, const SaveMoveMark& mark,
                  QString* reason) {
    QByteArray bytes;
    if (!journalBytes(journal, &bytes, reason)) return false;
    QString why;
    if (!replaceFileAtomically(path, bytes, &why)) {
        *reason = QStringLiteral("Could not write the journal %1: %2").arg(shownPath(path), why);
        return false;
    }
    marked(mark);
    return true;
}

// Runs the journal's steps from its next one, writing the journal before each.
bool runSteps(const QString& path, SaveJournal* journal, const SaveMoveMark& mark,
              QString* reason) {
    for (int i = journal->next; i < journal->steps.size(); ++i) {
        // The journal on the disk already names the first step, so it is written again from the
        // second on: with three steps from 0, before 1 and before 2. When a step fails, next stays
        // at it, which is where undoSteps begins.
        if (i != journal->next) {
            journal->next = i;
            if (!writeJournal(path, *journal, mark, reason)) return false;
        }
        const SaveMoveStep& step = journal->steps[i];
        // A step taken up after a stop may be half done or done, which finishSaveFileMove sorts
        // out. It takes a file at both names for a finished copy and removes from, so a plan must
        // free a target before the step that fills it.
        if (!finishSaveFileMove(step.from, step.to, mark, reason)) return false;
    }
    journal->next = int(journal->steps.size());
    return true;
}

// A name beside the file that nothing has.
QString freeKeptName(const QString& path, const QStringList& taken) {
    for (int n = 1;; ++n) {
        const QString candidate = path + QStringLiteral(".kept-%1").arg(n);
        if (!exists(candidate) && !taken.contains(candidate)) return candidate;
    }
}

// The way back, planned from what is there now.
bool planOut(SaveJournal* journal, QString* reason) {
    journal->phase = SaveJournal::Phase::Out;
    journal->steps.clear();
    journal->next = 0;
    QStringList kept;
    for (const QString& name : saveFilesIn(journal->place, journal->patterns)) {
        const QString target = in(journal->setFolder, name);
        // A save already in the set's folder steps aside first: with DOOMSAV0.DSG in both folders,
        // the set's becomes DOOMSAV0.DSG.kept-1, then the place's file takes the name.
        if (exists(target)) {
            kept.append(freeKeptName(target, kept));
            journal->steps.append({target, kept.last()});
        }
        journal->steps.append({in(journal->place, name), target});
    }
    for (const QString& name : allFilesIn(journal->heldFolder)) {
        const QString target = in(journal->place, name);
        // A save name found here is one the loop above has planned away. A file of another name
        // would stay in the way, so the plan is refused before any of its steps has run.
        if (exists(target) && !isSaveFileName(name, journal->patterns)) {
            *reason = QStringLiteral("Could not put back %1: a file of that name is there")
                          .arg(shownPath(target));
            return false;
        }
        journal->steps.append({in(journal->heldFolder, name), target});
    }
    return true;
}

// Moves back out (planned now unless the journal holds the plan), then clears away the
// journal and the empty folder of the player's saves.
bool finishOut(const MoveFiles& files, SaveJournal* journal, const SaveMoveMark& mark,
               QString* reason) {
    // A journal in phase Out must run as written. Some of the player's saves may be back in the
    // place already, and a new plan would carry them into the set's folder.
    if (journal->phase != SaveJournal::Phase::Out) {
        if (!planOut(journal, reason)) return false;
        if (!writeJournal(files.journal, *journal, mark, reason)) return false;
    }
    if (!runSteps(files.journal, journal, mark, reason)) return false;
    std::error_code error;
    fs::remove(exactPath(files.held), error);
    if (error && exists(files.held)) {
        *reason = QStringLiteral("Could not remove %1: %2")
                      .arg(shownPath(files.held), QString::fromLocal8Bit(error.message().c_str()));
        return false;
    }
    // The journal goes last: after a stop before this line, the next start finds the steps done
    // and just clears up.
    fs::remove(exactPath(files.journal), error);
    if (error) {
        *reason =
            QStringLiteral("Could not remove the journal %1: %2")
                .arg(shownPath(files.journal), QString::fromLocal8Bit(error.message().c_str()));
        return false;
    }
    marked(mark);
    return true;
}

// After a step of the way in failed: the steps taken so far (and the failed one, where it
// got anywhere) taken back, last first, so every file is where it was. Where even that fails,
// the journal is left for the next start.
void undoSteps(const MoveFiles& files, SaveJournal* journal, const SaveMoveMark& mark) {
    QList<SaveMoveStep> back;
    // runSteps failed inside its loop, so next is a valid step. Failing at 2 gives the reverse of
    // 2, 1 and 0. If step 2 got nowhere, its reverse finds no file and counts as done; if its copy
    // was made and the old file remained, the copy is removed.
    for (int i = journal->next; i >= 0; --i)
        back.append({journal->steps[i].to, journal->steps[i].from});
    journal->phase = SaveJournal::Phase::Out;
    journal->steps = back;
    journal->next = 0;
    QString ignored;
    // Phase Out makes finishOut run these steps without planning. Its reason is dropped, so the
    // caller reports the failure that came first.
    if (writeJournal(files.journal, *journal, mark, &ignored))
        finishOut(files, journal, mark, &ignored);
}

// Finishes a journal left behind, holding its place's lock.
bool finishJournal(const MoveFiles& files, const SaveMoveMark& mark, QString* reason) {
    QByteArray bytes;
    if (!readExactFile(files.journal, 1 << 20, &bytes)) {
        *reason = QStringLiteral("Could not read the journal %1").arg(shownPath(files.journal));
        return false;
    }
    SaveJournal journal;
    QString why;
    if (!readJournal(bytes, &journal, &why)) {
        *reason =
            QStringLiteral("The journal %1 can not be read: %2").arg(shownPath(files.journal), why);
        return false;
    }
    // The way in is finished before turning back, because half way the place can still hold the
    // player's saves, and planOut would take them for the set's. Running is set in memory so that
    // finishOut makes a plan.
    if (journal.phase == SaveJournal::Phase::In) {
        if (!runSteps(files.journal, &journal, mark, reason)) return false;
        journal.phase = SaveJournal::Phase::Running;
    }
    return finishOut(files, &journal, mark, reason);
}

std::unique_ptr<HeldLock> takeLock(const MoveFiles& files, const QString& place, bool* busy,
                                   QString* reason) {
    std::error_code error;
    auto lock = HeldLock::take(files.lock, busy, &error);
    if (lock) return lock;
    *reason =
        *busy ? QStringLiteral(
                    "The saves in %1 are in use by a game started before; "
                    "they are moved back when it ends.")
                    .arg(shownPath(place))
              : QStringLiteral("Could not lock %1: %2")
                    .arg(shownPath(files.lock), QString::fromLocal8Bit(error.message().c_str()));
    return nullptr;
}

}  // namespace

QString saveMovesFolder(const QString& savesRoot) {
    // setFolderName escapes a leading dot, so no set's folder can get this name.
    return QDir(savesRoot).filePath(QStringLiteral(".moving"));
}

MovedSaves::MovedSaves(SaveSwap swap, std::unique_ptr<HeldLock> lock)
    : swap_(std::move(swap)), lock_(std::move(lock)) {}

std::unique_ptr<MovedSaves> moveSavesIn(const SaveSwap& swap, const SaveMoveMark& mark,
                                        QString* reason) {
    if (absoluteFolderPath(swap.place) == absoluteFolderPath(swap.setFolder)) {
        *reason = QStringLiteral("The play set's save folder %1 is the game's own save folder")
                      .arg(shownPath(swap.place));
        return nullptr;
    }
    std::error_code error;
    fs::create_directories(exactPath(swap.movesFolder), error);
    fs::create_directories(exactPath(swap.setFolder), error);
    if (error) {
        *reason =
            QStringLiteral("Could not make %1: %2")
                .arg(shownPath(swap.setFolder), QString::fromLocal8Bit(error.message().c_str()));
        return nullptr;
    }
    const MoveFiles files = moveFiles(swap.movesFolder, swap.place);
    bool busy = false;
    auto lock = takeLock(files, swap.place, &busy, reason);
    if (!lock) return nullptr;
    if (exists(files.journal) && !finishJournal(files, mark, reason)) return nullptr;
    // Files left here without a journal may be the player's own, and the steps below could meet
    // their names.
    if (!allFilesIn(files.held).isEmpty()) {
        *reason = QStringLiteral("%1 still holds saves of an earlier run; nothing was moved")
                      .arg(shownPath(files.held));
        return nullptr;
    }
    SaveJournal journal = journalOf(swap, files, SaveJournal::Phase::In);
    // The player's files go first, which frees their names. With DOOMSAV0.DSG in both folders, the
    // other order would find it at both ends of the step and remove the set's file.
    for (const QString& name : saveFilesIn(swap.place, swap.patterns))
        journal.steps.append({in(swap.place, name), in(files.held, name)});
    for (const QString& name : saveFilesIn(swap.setFolder, swap.patterns))
        journal.steps.append({in(swap.setFolder, name), in(swap.place, name)});
    if (!writeJournal(files.journal, journal, mark, reason)) return nullptr;
    if (!runSteps(files.journal, &journal, mark, reason)) {
        undoSteps(files, &journal, mark);
        return nullptr;
    }
    journal.phase = SaveJournal::Phase::Running;
    // The game may make or delete saves, so the way back is planned when it ends and no steps are
    // kept.
    journal.steps.clear();
    journal.next = 0;
    if (!writeJournal(files.journal, journal, mark, reason)) return nullptr;
    // The lock lives on in the returned object, so the place stays locked while the game runs.
    return std::make_unique<MovedSaves>(swap, std::move(lock));
}

bool moveSavesOut(std::unique_ptr<MovedSaves> moved, const SaveMoveMark& mark, QString* reason) {
    const SaveSwap& swap = moved->swap_;
    const MoveFiles files = moveFiles(swap.movesFolder, swap.place);
    // moved is owned by this call, so the lock is kept until it returns, also on failure. Phase
    // Running makes finishOut plan from the files there now.
    SaveJournal journal = journalOf(swap, files, SaveJournal::Phase::Running);
    return finishOut(files, &journal, mark, reason);
}

QStringList finishInterruptedSaveMoves(const QString& movesFolder, const SaveMoveMark& mark) {
    QStringList messages;
    for (const QString& name : saveFilesIn(movesFolder, {QStringLiteral("*.journal")})) {
        const MoveFiles files = moveFilesOfJournal(in(movesFolder, name));
        bool busy = false;
        QString reason;
        auto lock = takeLock(files, files.journal, &busy, &reason);
        if (!lock) {
            // A busy lock means the place is still in use and its saves are moved back when that
            // game ends, so it gives no message. Other failures are collected and the next journal
            // is tried.
            if (!busy) messages.append(reason);
            continue;
        }
        // Another start may have finished it while this one waited for nothing.
        if (!exists(files.journal)) continue;
        if (!finishJournal(files, mark, &reason))
            messages.append(QStringLiteral("A move of play set saves could not be finished: ") +
                            reason);
    }
    return messages;
}

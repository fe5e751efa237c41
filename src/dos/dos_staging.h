#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <system_error>

#include "dos/dos_run.h"
#include "platform/held_lock.h"

// One start's folder in the cache, held while its DOSBox runs. Starts running side by side
// (two players on one machine) each hold their own; a finished start's folder is reused. The
// lock is shared with the DOSBox started for it (lockHandle goes to InheritedHandles), so the
// folder stays taken until that DOSBox ends, also when the launcher that started it has ended
// long before; the launcher's own hold lasts until it has read what the start left there.
class StagingSlot {
  public:
    StagingSlot(QString folder, std::unique_ptr<HeldLock> lock);
    ~StagingSlot();
    const QString& folder() const { return folder_; }
    std::intptr_t lockHandle() const { return lock_->handle(); }

  private:
    QString folder_;
    std::unique_ptr<HeldLock> lock_;
};

// The first folder below root that no running start holds.
std::unique_ptr<StagingSlot> claimStagingSlot(const QString& root, QString* reason);

// Why the launcher's folder (or a file in it) can not be written, in the user's words: the
// folder, the system's cause and what to do about it.
QString cacheProblem(const QString& folder, const std::error_code& error);

// Empties the slot's folder and writes what the run needs: the link to the game folder, the
// staging folder with its links, folders and texts, and the configuration.
bool writeStaging(const DosRun& run, QString* reason);

// After DOSBox has ended: what the generated lines wrote (an error level; whether the program
// was missing), and files the game wrote under short names moved to where the user chose.
struct DosOutcome {
    bool missing = false;
    int errorLevel = 0;
    QStringList moveFailures;
};
DosOutcome collectOutcome(const DosRun& run);

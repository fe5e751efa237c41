#pragma once

#include <QString>
#include <memory>

#include "dos/dos_run.h"

class QLockFile;

// One start's folder in the cache, held while its DOSBox runs. Starts running side by side
// (two players on one machine) each hold their own; a finished start's folder is reused.
class StagingSlot {
  public:
    StagingSlot(QString folder, std::unique_ptr<QLockFile> lock);
    ~StagingSlot();
    const QString& folder() const { return folder_; }

  private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
};

// The first folder below root that no running start holds.
std::unique_ptr<StagingSlot> claimStagingSlot(const QString& root, QString* reason);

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

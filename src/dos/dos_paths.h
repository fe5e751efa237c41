#pragma once

#include <QList>
#include <QString>

#include "dos/dos_names.h"

// How host paths become DOS paths. The game's folder is drive C: (its own folder is C:\); one
// staging folder of the launcher is drive D:. A file inside the game folder whose every part
// is a valid 8.3 name is reached as C:\PART\NAME; any other file is linked into the staging
// folder under a generated 8.3 name and reached as D:\NAME.
inline constexpr char16_t kGameDrive = u'C';
inline constexpr char16_t kStagingDrive = u'D';

// A link in the staging folder (or in one of its folders) to a host file or folder.
struct StagedLink {
    QString name;    // 8.3 name, relative to the staging folder ("MAPPACKF.WAD", "OUT1/DEMO.LMP")
    QString target;  // the host path it points at
};

// A file the game writes under a name that is not a valid 8.3 name (a demo being recorded):
// it is written into a folder of the staging area and moved to the host folder under its own
// name once the game ends.
struct CopyBack {
    QString stagedFolder;  // relative to the staging folder
    QString shortBase;     // the 8.3 name the game writes, or its base when it adds an extension
    QString hostFolder;
    QString longBase;    // the name the user chose (without the extension the game adds)
    bool exact = false;  // the name came with its extension ("demo one.dmo"): written as it is
};

struct StagingPlan {
    QString gameFolder;
    QList<StagedLink> links;
    QStringList folders;  // folders to make in the staging folder, relative to it
    QList<CopyBack> copyBacks;
    ShortNamer names;  // the names taken at the staging folder's top level
};

// Whether an argument is a host path the DOS program must get translated: an absolute path
// to a file or folder that exists, or to a file not there yet in a folder that exists (a demo
// to record), the root excepted (so "/v1" stays a switch).
bool isHostPathArgument(const QString& argument);

// The DOS path of a host path, adding to the plan what reaching it needs.
QString dosPathOf(StagingPlan& plan, const QString& hostPath);

// The DOS path of a file written into the staging folder itself under a fresh 8.3 name made
// from wantedName; *name gets that name.
QString stagedFileDosPath(StagingPlan& plan, const QString& wantedName, QString* name);

// The DOS path of the path relative to the game folder when each of its parts is a valid 8.3
// name, else the empty text.
QString gameFolderDosPath(const QString& relativePath);

#pragma once

#include <QList>
#include <QString>

#include "dos/dos_line.h"
#include "dos/dos_paths.h"
#include "dos/dos_start.h"

// Everything one start of a DOS program needs, worked out before anything is written.
struct DosRun {
    DosStartPlan summary;
    StagingPlan staging;
    QList<StagedText> texts;
    QString slotFolder;  // this start's folder in the cache: C (link), D (staging), the conf
    QString confText;
};

// The folder names inside a slot and the files the generated lines write.
inline const QString kGameLinkName = QStringLiteral("C");
inline const QString kStagingName = QStringLiteral("D");
inline const QString kConfName = QStringLiteral("dosbox.conf");
inline const QString kResultName = QStringLiteral("ERRLEVEL.TXT");
inline const QString kMissingName = QStringLiteral("MISSING.TXT");
inline const QString kResultBatchName = QStringLiteral("RESULT.BAT");

// Where the starts' folders are: the launcher's folder in the user's cache.
QString dosStagingRoot();

// The plan for the command line started in gameFolder, its files to go into slotFolder.
// homeFolder is where the user's own DOSBox configuration is looked for.
DosRun planDosRun(const DosStartRequest& request, const QString& gameFolder,
                  const DosboxSettings& settings, const QString& slotFolder,
                  const QString& homeFolder);

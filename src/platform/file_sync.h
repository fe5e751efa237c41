#pragma once

#include <QFile>
#include <QString>

// Waits until what was written to the open file is on the disk, so that a rename that
// follows never puts an empty or half file in place after a power loss.
bool syncToDisk(QFile& file, QString* reason);

// Renames from over to, replacing a file that is there in one step.
bool renameOver(const QString& from, const QString& to, QString* reason);

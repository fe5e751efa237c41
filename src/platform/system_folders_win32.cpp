/*
 * Collects the Program Files folders from the environment, written with forward slashes; unset
 * variables are skipped and repeated folders listed once.
 */
#include <QDir>
#include <QtGlobal>

#include "platform/system_folders.h"

QStringList systemProgramFolders() {
    QStringList folders;
    for (const char* name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString folder = qEnvironmentVariable(name);
        if (!folder.isEmpty() && !folders.contains(QDir::fromNativeSeparators(folder)))
            folders << QDir::fromNativeSeparators(folder);
    }
    return folders;
}

/*
 * Passes dialog paths through unchanged, and so never reports a failure.
 */
#include <QDir>

#include "platform/chosen_path.h"

bool exactChosenPath(const QString& dialogPath, QString* exact, QString*) {
    *exact = dialogPath;
    return true;
}

QString dialogStartFolder() { return QDir::currentPath(); }

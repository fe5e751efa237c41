#include <QDir>

#include "platform/path_text.h"

// Windows keeps the current folder as UTF-16, which Qt hands over whole.
QString currentFolderPath() { return QDir::toNativeSeparators(QDir::currentPath()); }

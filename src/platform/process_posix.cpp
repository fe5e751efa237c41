// Placeholder until the process start lands: folder changes work, starting does not.
#include <unistd.h>

#include <QFile>

#include "platform/process.h"

bool changeDrive(const QString&, QString*) { return true; }

bool changeFolder(const QString& folder, QString* reason) {
    if (::chdir(QFile::encodeName(folder).constData()) == 0) return true;
    *reason = QString::fromLocal8Bit(strerror(errno));
    return false;
}

bool startProgram(const QString&, WindowStyle, QString* reason) {
    *reason = QStringLiteral("not available");
    return false;
}

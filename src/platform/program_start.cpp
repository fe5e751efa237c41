#include "platform/program_start.h"

QString enterGameFolder(Host& host, const QString& drive, const QString& folder) {
    QString reason;
    if (!host.ChangeDrive(drive, &reason))
        return QStringLiteral("The drive %1 can not be used: %2").arg(drive, reason);
    if (!host.ChangeFolder(folder, &reason))
        return QStringLiteral("The folder \"%1\" can not be opened: %2").arg(folder, reason);
    return {};
}

bool startGame(Host& host, const QString& commandLine, WindowStyle style,
               const QString& folderError) {
    QString reason = folderError;
    if (reason.isEmpty() && host.StartProgram(commandLine, style, &reason)) return true;
    host.MessageBox(QStringLiteral("Can not start %1\n\n%2").arg(commandLine, reason), Buttons::Ok,
                    QStringLiteral("Tarvolin"));
    return false;
}

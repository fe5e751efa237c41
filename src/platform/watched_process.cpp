#include <QObject>
#include <QProcess>
#include <memory>

#include "platform/process.h"

// The process object is not parented: it lives until the program ends, and when the launcher
// ends first nothing destroys it, so the program is not killed with the launcher. Its output
// goes where the launcher's goes, as a detached program's would.
bool startWatchedProcess(const QString& program, const QStringList& arguments,
                         std::function<void()> onEnded, QString* reason, qint64* pid) {
    if (!onEnded) {
        qint64 detached = 0;
        if (QProcess::startDetached(program, arguments, QString(), &detached)) {
            if (pid) *pid = detached;
            return true;
        }
        *reason = QStringLiteral("%1 could not be started").arg(program);
        return false;
    }
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    QObject::connect(process, &QProcess::finished, process,
                     [process, onEnded = std::move(onEnded)] {
                         process->deleteLater();
                         onEnded();
                     });
    process->start();
    if (!process->waitForStarted(10000)) {
        *reason = process->errorString();
        delete process;
        return false;
    }
    if (pid) *pid = process->processId();
    return true;
}

#include <QObject>
#include <QProcess>
#include <cstdio>
#include <memory>

#include "platform/process.h"

namespace {
constexpr qsizetype kKeptOutput = 64 * 1024;
}

// The process object is not parented: it lives until the program ends, and when the launcher
// ends first nothing destroys it, so the program is not killed with the launcher. Its output
// goes on to the launcher's, as a detached program's would, and its end is kept for onEnded.
bool startWatchedProcess(const QString& program, const QStringList& arguments,
                         std::function<void(const QString& output)> onEnded, QString* reason,
                         qint64* pid) {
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
    auto kept = std::make_shared<QByteArray>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    QObject::connect(process, &QProcess::readyReadStandardOutput, process, [process, kept] {
        const QByteArray data = process->readAllStandardOutput();
        std::fwrite(data.constData(), 1, size_t(data.size()), stdout);
        std::fflush(stdout);
        kept->append(data);
        if (kept->size() > kKeptOutput) kept->remove(0, kept->size() - kKeptOutput);
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, kept, onEnded = std::move(onEnded)] {
                         kept->append(process->readAllStandardOutput());
                         process->deleteLater();
                         onEnded(QString::fromLocal8Bit(*kept));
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

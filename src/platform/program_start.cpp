#include "platform/program_start.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/command_line.h"

namespace {
// Enough for the last few games started, whatever they were.
constexpr int kKeptLogs = 20;

QString gameLogFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("tarvolin/logs"));
}

// The list comes newest first, so removing from index 19 on leaves the 19 newest logs, and the one
// about to be written makes 20.
void dropOldLogs(const QDir& folder) {
    const QFileInfoList logs =
        folder.entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
    for (qsizetype i = kKeptLogs - 1; i < logs.size(); ++i) QFile::remove(logs[i].filePath());
}

// A file of its own for each start, named after the program and the moment: two games
// started side by side never write into one. Empty when the folder can not be made.
QString newGameLog(const QString& commandLine) {
    QString name = QFileInfo(splitCommandLine(commandLine).value(0)).fileName();
    // Makes the program name fit for a file name: "my game.exe" becomes "my_game.exe". A percent
    // sign is replaced too, so the name can not bring in a placeholder for the second arg() call
    // below.
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.')) c = u'_';
    const QDir folder(gameLogFolder());
    if (!folder.mkpath(QStringLiteral("."))) return {};
    dropOldLogs(folder);
    return folder.filePath(
        QStringLiteral("%1-%2-%3.log")
            .arg(name.isEmpty() ? QStringLiteral("game") : name,
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
            .arg(QCoreApplication::applicationPid()));
}

// "4 seconds", "2 minutes 5 seconds", "1 hour 3 minutes".
QString durationText(qint64 ms) {
    const qint64 seconds = ms / 1000, minutes = seconds / 60, hours = minutes / 60;
    const auto count = [](qint64 n, const char* unit) {
        return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(unit)).arg(n == 1 ? "" : "s");
    };
    if (hours > 0)
        return count(hours, "hour") +
               (minutes % 60 ? u' ' + count(minutes % 60, "minute") : QString());
    if (minutes > 0)
        return count(minutes, "minute") +
               (seconds % 60 ? u' ' + count(seconds % 60, "second") : QString());
    return count(seconds, "second");
}

// The game's own last lines first; the lines its libraries wrote are only counted (they are in
// the log). A game that ran on for a while is reported once it has ended, as it was: nothing
// comes up while a game runs.
void tellFailedEnd(Host& host, const QString& commandLine, const QString& log,
                   const GameFailure& end) {
    const QString program = QFileInfo(splitCommandLine(commandLine).value(0)).fileName();
    const QString kept = QDir::toNativeSeparators(log);
    const QString ended = end.atOnce
                              ? QStringLiteral("%1 ended at once, with %2").arg(program, end.status)
                              : QStringLiteral("%1 ended with %2 after %3")
                                    .arg(program, end.status, durationText(end.afterMs));
    if (end.lastLines.isEmpty()) {
        host.MessageBox(QStringLiteral("%1, and wrote nothing to its error output (kept in %2).")
                            .arg(ended, kept),
                        Buttons::Ok, QStringLiteral("Tarvolin"));
        return;
    }
    const QString left = end.libraryLines == 0
                             ? QString()
                             : QStringLiteral(
                                   "The %1 line%2 of its sound and graphics libraries (ALSA, SDL, "
                                   "Mesa...) are left out here. ")
                                   .arg(end.libraryLines)
                                   .arg(end.libraryLines == 1 ? "" : "s");
    host.MessageBox(QStringLiteral("%1. The last lines it wrote:\n\n%2\n\n%3All of its error "
                                   "output is kept in %4.")
                        .arg(ended, end.lastLines, left, kept),
                    Buttons::Ok, QStringLiteral("Tarvolin"));
}

// The launcher hears of a game that ends with a failure, for as long as it is there to.
GameWatch watchFor(Host& host, const QString& commandLine, std::function<void()> afterEnd) {
    GameWatch watch;
    watch.onEnded = std::move(afterEnd);
    watch.errorLog = newGameLog(commandLine);
    watch.onFailure = [lifetime = host.lifetime(), &host, commandLine,
                       log = watch.errorLog](const GameFailure& end) {
        if (!lifetime.expired()) tellFailedEnd(host, commandLine, log, end);
    };
    return watch;
}
}  // namespace

QString enterGameFolder(Host& host, const QString& drive, const QString& folder) {
    QString reason;
    // The drive goes first, since a folder given without a drive letter is looked for on the
    // current drive.
    if (!host.ChangeDrive(drive, &reason))
        return QStringLiteral("The drive %1 can not be used: %2").arg(drive, reason);
    if (!host.ChangeFolder(folder, &reason))
        return QStringLiteral("The folder \"%1\" can not be opened: %2").arg(folder, reason);
    return {};
}

bool startGame(Host& host, const QString& commandLine, WindowStyle style,
               const QString& folderError, bool watchTheEnd, std::function<void()> afterEnd) {
    QString reason = folderError;
    if (reason.isEmpty()) {
        const bool started =
            watchTheEnd ? host.StartGame(commandLine, style,
                                         watchFor(host, commandLine, std::move(afterEnd)), &reason)
                        : host.StartProgram(commandLine, style, &reason);
        if (started) return true;
    }
    host.MessageBox(QStringLiteral("Can not start %1\n\n%2").arg(commandLine, reason), Buttons::Ok,
                    QStringLiteral("Tarvolin"));
    return false;
}

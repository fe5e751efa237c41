/*
 * Takes the launcher into a game's folder, starts the game through the host and shows a message
 * when either fails. The text from enterGameFolder is meant to be passed on as folderError, where
 * a non-empty one skips the start and goes straight to the message. For a watched start, watchFor
 * supplies the log path and the callback that reports an early end.
 */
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

// All values go into one arg() call, which fills the places in a single pass: a "%1" in the game's
// own output is shown as it is.
void tellEarlyEnd(Host& host, const QString& commandLine, const QString& log, const EarlyEnd& end) {
    const QString program = QFileInfo(splitCommandLine(commandLine).value(0)).fileName();
    const QString kept = QDir::toNativeSeparators(log);
    host.MessageBox(end.lastLines.isEmpty()
                        ? QStringLiteral("%1 ended at once, with %2, and wrote nothing to its "
                                         "error output (kept in %3).")
                              .arg(program, end.status, kept)
                        : QStringLiteral("%1 ended at once, with %2. The last lines it wrote:\n\n"
                                         "%3\n\nAll of its error output is kept in %4.")
                              .arg(program, end.status, end.lastLines, kept),
                    Buttons::Ok, QStringLiteral("Tarvolin"));
}

// The launcher hears of a game that fails in its first seconds, for as long as it is there to.
GameWatch watchFor(Host& host, const QString& commandLine) {
    GameWatch watch;
    watch.errorLog = newGameLog(commandLine);
    // The callback can run long after this function has returned, so it holds its own copies of
    // the command line and the log path. The host is held only by reference, and its lifetime must
    // be checked before that reference is used.
    watch.onEarlyEnd = [lifetime = host.lifetime(), &host, commandLine,
                        log = watch.errorLog](const EarlyEnd& end) {
        if (!lifetime.expired()) tellEarlyEnd(host, commandLine, log, end);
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
               const QString& folderError, bool watchTheEnd) {
    QString reason = folderError;
    // With a folder error the host is not asked to start anything, and no log is prepared either.
    if (reason.isEmpty()) {
        const bool started =
            watchTheEnd ? host.StartGame(commandLine, style, watchFor(host, commandLine), &reason)
                        : host.StartProgram(commandLine, style, &reason);
        if (started) return true;
    }
    host.MessageBox(QStringLiteral("Can not start %1\n\n%2").arg(commandLine, reason), Buttons::Ok,
                    QStringLiteral("Tarvolin"));
    return false;
}

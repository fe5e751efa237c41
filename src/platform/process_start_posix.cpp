// Starting a game outside Windows. The command line arrives as one text built for Windows, so
// it is split by the same rules the games' start-up code applies there, and the program is
// found the way CreateProcess finds it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/command_line.h"
#include "platform/path_text.h"
#include "platform/process.h"

extern char** environ;

namespace {

QString osReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

enum class Found { Executable, NotExecutable, Missing };

Found probe(const QString& path) {
    struct stat st {};
    QByteArray name;
    if (!pathBytes(path, &name) || ::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return Found::Missing;
    return ::access(name.constData(), X_OK) == 0 ? Found::Executable : Found::NotExecutable;
}

// A name with a folder is taken as it stands; a bare name is looked for in the current folder
// first (so commit.exe is found in the game folder just made current), then on PATH.
Found locate(const QString& name, QString* path) {
    if (name.contains(u'/')) {
        *path = name;
        return probe(name);
    }
    const QString current = currentFolderPath();
    QStringList folders{current};
    for (const QByteArray& folder : qgetenv("PATH").split(':'))
        folders << (folder.isEmpty() ? current : pathText(folder));
    Found best = Found::Missing;
    for (const QString& folder : folders) {
        const QString candidate = folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
        const Found found = probe(candidate);
        if (found == Found::Executable) {
            *path = candidate;
            return found;
        }
        if (found == Found::NotExecutable && best == Found::Missing) {
            best = found;
            *path = candidate;
        }
    }
    return best;
}

struct Launch {
    QString program;  // as written on the command line; becomes argv[0]
    QString path;     // the file that is run
    QStringList arguments;
};

// An unquoted program path may hold blanks: like CreateProcess, try the text up to each
// blank in turn, shortest first, and take the first that is a program; else the first word.
bool resolve(const QString& commandLine, Launch* launch, QString* reason) {
    qsizetype start = 0;
    while (start < commandLine.size() && isBlank(commandLine[start])) ++start;
    const QString text = commandLine.mid(start);
    if (!text.startsWith(u'"')) {
        for (qsizetype i = 1; i <= text.size(); ++i) {
            if (i < text.size() && !isBlank(text[i])) continue;
            const QString prefix = text.left(i);
            QString path;
            if (!isBlank(prefix.back()) && locate(prefix, &path) == Found::Executable) {
                *launch = {prefix, path, splitCommandLine(text.mid(i))};
                return true;
            }
        }
    }
    QStringList words = splitCommandLine(text);
    if (words.isEmpty() || words.front().isEmpty()) {
        *reason = QStringLiteral("no program given");
        return false;
    }
    launch->program = words.takeFirst();
    launch->arguments = words;
    switch (locate(launch->program, &launch->path)) {
        case Found::Executable:
            return true;
        case Found::NotExecutable:
            *reason = QStringLiteral("not executable: %1").arg(launch->path);
            return false;
        case Found::Missing:
            break;
    }
    *reason = QStringLiteral("no such program: %1").arg(launch->program);
    return false;
}

// The game starts with a clean signal state, whatever the launcher's threads have blocked or
// ignored, and in a session of its own (no terminal's hang-up or signals reach it).
class SpawnAttributes {
  public:
    SpawnAttributes() {
        posix_spawnattr_init(&attr_);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attr_, &none);
        posix_spawnattr_setsigdefault(&attr_, &all);
        posix_spawnattr_setflags(
            &attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attr_; }

  private:
    posix_spawnattr_t attr_;
};

// The wait status in words, or the empty text for a clean end.
QString failureText(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? QString()
                                        : QStringLiteral("exit status %1").arg(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return QStringLiteral("signal %1 (%2)")
            .arg(WTERMSIG(status))
            .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
    return {};
}

// The game's error output goes to the watch's log, made afresh; without one (or when it can not
// be made) the game writes where the launcher does.
class ErrorLog {
  public:
    explicit ErrorLog(const GameWatch* watch) {
        posix_spawn_file_actions_init(&actions_);
        QByteArray name;
        if (!watch || watch->errorLog.isEmpty() || !pathBytes(watch->errorLog, &name)) return;
        fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd_ >= 0) posix_spawn_file_actions_adddup2(&actions_, fd_, STDERR_FILENO);
    }
    ~ErrorLog() {
        posix_spawn_file_actions_destroy(&actions_);
        if (fd_ >= 0) ::close(fd_);
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    const posix_spawn_file_actions_t* actions() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
    int fd_ = -1;
};

// The game is spawned straight from here: a spawn shares our memory until the game's exec,
// where a fork would first copy the whole launcher's page tables (about a millisecond). The
// game is our child then, so a thread of its own waits for its end: nothing of ours waits for
// the game, and it never stays behind as our zombie. What the thread sees of the end is kept
// for the watch, when there is one. Returns 0 or the error number.
int spawnDetached(const QByteArray& path, const std::vector<QByteArray>& argumentBytes,
                  const GameWatch* watch) {
    std::vector<char*> argv;
    for (const QByteArray& a : argumentBytes) argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    const SpawnAttributes attributes;
    const ErrorLog log(watch);
    pid_t game = 0;
    const auto started = std::chrono::steady_clock::now();
    const int error =
        posix_spawn(&game, path.constData(), log.actions(), attributes.get(), argv.data(), environ);
    if (error != 0) return error;
    auto ending = std::make_shared<GameEnding>();
    try {
        std::thread([game, ending, started] {
            int status = 0;
            while (::waitpid(game, &status, 0) < 0 && errno == EINTR) {
            }
            ending->failure = failureText(status);
            ending->afterMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - started)
                                  .count();
            ending->ended.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread to spare the game still runs; it is reaped when the launcher ends.
        return 0;
    }
    if (watch) watchGameEnd(ending, *watch);
    return 0;
}

}  // namespace

// There is one file tree: nothing to change.
bool changeDrive(const QString&, QString*) { return true; }

bool changeFolder(const QString& folder, QString* reason) {
    if (folder.isEmpty()) {
        *reason = QStringLiteral("no folder given");
        return false;
    }
    QByteArray path;
    if (!pathBytes(folder, &path)) {
        *reason = unrepresentableReason();
        return false;
    }
    if (::chdir(path.constData()) == 0) return true;
    *reason = osReason(errno);
    return false;
}

namespace {
// Each argument keeps the bytes it was read with (a level file named in Latin-1 reaches the
// game as it is on disk). Text that no byte string stands for stops the start, naming it.
bool argumentBytes(const Launch& launch, std::vector<QByteArray>* argv, QString* reason) {
    QStringList texts{launch.program};
    texts += launch.arguments;
    for (const QString& text : texts) {
        QByteArray bytes;
        if (!pathBytes(text, &bytes)) {
            *reason = QStringLiteral("%1: %2").arg(shownPath(text), unrepresentableReason());
            return false;
        }
        argv->push_back(std::move(bytes));
    }
    return true;
}
}  // namespace

// The window style only means something to Windows.
bool startProgram(const QString& commandLine, WindowStyle, QString* reason,
                  const GameWatch* watch) {
    Launch launch;
    if (!resolve(commandLine, &launch, reason)) return false;
    std::vector<QByteArray> argv;
    QByteArray path;
    if (!argumentBytes(launch, &argv, reason) || !pathBytes(launch.path, &path)) return false;
    const int error = spawnDetached(path, argv, watch);
    if (error == 0) return true;
    *reason = QStringLiteral("%1: %2").arg(launch.program, osReason(error));
    return false;
}

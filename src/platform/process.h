#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/host.h"

// The operating system's side of starting a game. Each returns false and says why in
// *reason when it cannot do its work.

// Makes the drive named by the first character current; an empty text changes nothing.
// Outside Windows there is one file tree and nothing changes.
bool changeDrive(const QString& drive, QString* reason);
bool changeFolder(const QString& folder, QString* reason);

// Starts the program named by the command line's first word, detached, in the current folder,
// and returns without waiting for it. An unquoted program path holding blanks is found by
// trying successive blank-delimited prefixes; a name without a folder is looked for in the
// current folder first, then on PATH.
// With a watch, the game's error output goes to the watch's log and a failed end is reported
// through it (outside Windows; there the game is started as without one).
bool startProgram(const QString& commandLine, WindowStyle style, QString* reason,
                  const GameWatch* watch = nullptr);

// Whether a native game's end is heard (see startProgram): not on Windows.
#ifdef _WIN32
inline constexpr bool kNativeGameEndsAreHeard = false;
#else
inline constexpr bool kNativeGameEndsAreHeard = true;
#endif

// How long after its start a game's failure counts as "at once".
inline constexpr int kEarlyEndMs = 5000;

// What a game's end came to, as the waiting thread saw it; the rest is read once ended is set.
struct GameEnding {
    std::atomic<bool> ended{false};
    QString failure;     // "exit status 2", "signal 9 (Killed)"; empty for a clean end
    qint64 afterMs = 0;  // how long after its start
};

// Looks, from the event loop's thread, for the game's end for as long as it runs (often
// through its first seconds, rarely after them) and hands a failure to the watch once it has
// ended. Needs a running application; without one nothing is watched.
void watchGameEnd(std::shared_ptr<GameEnding> ending, const GameWatch& watch);

// Starts program with arguments in the current folder and returns at once. onEnded, when
// given, runs on the thread of the application's event loop once the program has ended, with
// the last 64 KiB of what it wrote (its output also goes on to the launcher's own); the
// program keeps running when the launcher ends first. Without onEnded it is started fully
// detached. *pid, when asked for, gets the process id.
bool startWatchedProcess(const QString& program, const QStringList& arguments,
                         std::function<void(const QString& output)> onEnded, QString* reason,
                         qint64* pid = nullptr);

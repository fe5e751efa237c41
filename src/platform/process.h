#pragma once

#include <QString>
#include <QStringList>
#include <functional>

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
bool startProgram(const QString& commandLine, WindowStyle style, QString* reason);

// Starts program with arguments in the current folder and returns at once. onEnded, when
// given, runs on the thread of the application's event loop once the program has ended, with
// the last 64 KiB of what it wrote (its output also goes on to the launcher's own); the
// program keeps running when the launcher ends first. Without onEnded it is started fully
// detached. *pid, when asked for, gets the process id.
bool startWatchedProcess(const QString& program, const QStringList& arguments,
                         std::function<void(const QString& output)> onEnded, QString* reason,
                         qint64* pid = nullptr);

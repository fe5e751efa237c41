#pragma once

#include <QString>

#include "platform/host.h"

// The launches change to the game's drive and folder first and start the game later, once
// the command line is joined. enterGameFolder returns the empty text on success, otherwise
// why it failed; startGame then refuses to start the game anywhere but in its own folder.
// Either failure is shown in one message naming the command line and the reason, and the
// launcher keeps running. A game that then ends with a failure (within seconds, or later once
// it has ended) gets a message with its status and the last lines it wrote to its error
// output, its own before those of its libraries, which is kept in a log file of its own under
// the cache folder (~/.cache/tarvolin/logs); with watchTheEnd false (the launcher ends right
// after the start) the game is left to itself. afterEnd, when given, runs once a watched game
// has ended (see GameWatch::onEnded).
QString enterGameFolder(Host& host, const QString& drive, const QString& folder);
bool startGame(Host& host, const QString& commandLine, WindowStyle style,
               const QString& folderError = {}, bool watchTheEnd = true,
               std::function<void()> afterEnd = {});

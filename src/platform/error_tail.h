#pragma once

#include <QString>

// The end of what a game wrote to its error output, for the message about its end. The sound
// and graphics libraries it uses (ALSA, PulseAudio, JACK, OpenAL, SDL, Mesa and libGL, Xlib,
// GTK) write their own lines there, often many at each start; they would bury the game's own
// line (its error) and are counted instead, unless the game wrote nothing but them.
struct ErrorTail {
    QString lines;         // the last lines, at most as many as asked, joined by line breaks
    int libraryLines = 0;  // lines of the libraries that were left out of them
};

// Reads the file's last 64 KiB.
ErrorTail errorTailOf(const QString& path, int maxLines);

// Whether the line is one that a library writes, not the game.
bool isLibraryLine(const QString& line);

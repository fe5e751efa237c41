#pragma once

#include <string>

// Starting a program on Windows, with no Qt: process_start_win32.cpp uses it, and so does the
// Windows process test program, which runs under Wine without a Windows Qt.

// The system's own message for an error code (GetLastError), without the line end.
std::wstring systemMessage(unsigned long code);

// The program file the command line names, the way CreateProcess reads the first word: a
// quoted name runs to the closing quote; an unquoted one is tried at each blank, shortest
// first, so that "C:\Program Files\Game\game.exe -x" finds the game. A name without an
// extension gets ".exe". A name without a folder is looked for in the current folder first,
// then on PATH, never in the launcher's own folder. Gives the full path, or the empty text.
std::wstring findProgram(const std::wstring& commandLine);

// Starts the program the command line names (found as above), detached, in the current folder,
// with the command line handed over exactly as given. On failure *reason holds the system's
// message.
bool startWindowsProgram(const std::wstring& commandLine, bool maximized, std::wstring* reason);

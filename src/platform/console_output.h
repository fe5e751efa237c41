#pragma once

// Makes what the launcher prints (--help, --version, an unknown option) reach the console it
// was started from. A Windows window program has no console of its own: unless its output was
// redirected, it writes into the console of the program that started it. Elsewhere the
// standard output and error are there already.
void reachStartingConsole();

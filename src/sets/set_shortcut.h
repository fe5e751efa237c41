#pragma once

#include <QByteArray>
#include <QString>

// A desktop shortcut that starts one play set: a desktop entry in the user's applications
// folder ($XDG_DATA_HOME/applications, else ~/.local/share/applications), which the desktop's
// menu and launcher list, running `tarvolin --set "<name>"` with the launcher's icon.

// The program the shortcut runs. The installed launcher is named as its own menu entry names
// it ("tarvolin"), when that name finds the running program on the PATH: the shortcut keeps
// working when the package moves or replaces it. Any other copy (a portable one, a build) is
// named by its full path: it keeps its play sets beside itself, so only that copy finds them,
// and the desktop's PATH need not hold its folder.
QString shortcutProgramFor(const QString& runningProgram, bool installed,
                           const QString& foundByName);
// The same for the program that runs now.
QString shortcutProgram();

// The file name of the set's shortcut, tarvolin-set-<name>.desktop: letters A-Z and a-z,
// digits and '-' stay, every other character becomes '_' and the hex digits of its UTF-8
// bytes, so two names never share a file and none leaves the folder. A very long name is cut
// and followed by "__" and a digest of the whole name.
QString setShortcutFileName(const QString& setName);

// The entry's bytes (UTF-8, LF line ends), the Exec line quoted by the desktop entry rules so
// that the desktop hands the program `--set` and the name exactly. Empty, with the reason, for
// a name no entry can hold (a control character other than a tab, a text that is not UTF-8).
QByteArray setShortcutEntry(const QString& setName, const QString& program,
                            QString* reason = nullptr);

// The folder the shortcuts go into: $XDG_DATA_HOME/applications when that names an absolute
// folder, else ~/.local/share/applications.
QString shortcutFolder();

// Writes the set's shortcut, making the folder when missing, in one step (a desktop that
// reads it meanwhile sees the old entry or the new one). Returns the path written; empty, and
// the reason naming the file or the folder, when it could not be written.
QString writeSetShortcut(const QString& setName, QString* reason);

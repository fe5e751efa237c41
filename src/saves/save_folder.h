#pragma once

#include <QString>

// Where a play set's saves are kept: a folder of the set's own below the launcher's saves
// folder, so that the saves of one set are never seen, overwritten or hidden by another's.

// The launcher's saves folder. An installed launcher keeps it in the user's data folder
// (dataHome: XDG_DATA_HOME, or ~/.local/share without it) as tarvolin/saves; a portable copy
// keeps it beside its settings file, as saves/ in the settings folder.
QString savesRootFor(const QString& settingsFolder, bool portable, const QString& dataHome);

// The same with the user's data folder as the system names it.
QString savesRoot(const QString& settingsFolder, bool portable);

// The set's name as one folder name that every disk can hold: characters a folder name can
// not hold or that mean something to the system (a separator, NUL and other control
// characters, a leading dot as in "..", the ones Windows refuses, a trailing blank or dot)
// and the escape character itself become %XX, so two names that differ only in such
// characters never share a folder. A name too long for a folder name is cut and ends in "~"
// and a digest of the whole name, which keeps it apart from every other.
QString setFolderName(const QString& setName);

// The set's save folder below the saves folder.
QString setSaveFolder(const QString& savesRoot, const QString& setName);

// Why the set's save folder can not take the saves, in the user's words (the folder, the
// cause and what to do), or the empty text when it can. The folder is made when it is not
// there yet. A link in its place is refused (the saves would go wherever it points), as are
// a file in its place, a folder that can not be written (read-only, no permission) and a
// full disk: a file is written there to know.
QString saveFolderProblem(const QString& setName, const QString& folder);

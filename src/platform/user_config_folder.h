#pragma once

#include <QString>

// The user's configuration folder, where an installed launcher keeps its files.
//
// Outside Windows and macOS it is XDG_CONFIG_HOME, or ~/.config without it. A relative value
// is ignored, as the base-directory rules say: the files would move with the current folder.
// A value that is not UTF-8 names its folder by its exact bytes, which a text path can not
// hold; that folder is opened once (made first when missing) and named by its handle
// (/proc/self/fd/N), so every file below it is reached through the very folder the user
// named. Where handles can not be named so, or the folder can be neither made nor opened,
// such a value is ignored too. macOS keeps its own configuration folder.
QString userConfigFolder();

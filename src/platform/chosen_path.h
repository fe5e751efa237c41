#pragma once

#include <QString>

// Qt's file dialogs decode names the lossy way: each byte of a name that is not UTF-8 comes
// back as U+FFFD. These put the real name back, so a file picked in a dialog is the file on
// disk (see path_text.h).

// The path of the file the dialog returned, with each part that holds U+FFFD replaced by the
// one name in its folder that Qt shows that way. False, with the reason, when several names
// look alike or none does (a file to be created keeps its last part as typed). On Windows the
// dialog's path is exact and is returned as it is.
bool exactChosenPath(const QString& dialogPath, QString* exact, QString* reason);

// Where a dialog should open: the current folder, or the nearest folder above it whose path
// Qt can open when its own name is not UTF-8.
QString dialogStartFolder();

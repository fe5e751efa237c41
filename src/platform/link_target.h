#pragma once

#include <QString>

// What a write to a file has to go to when the file may be a symbolic link: a user who keeps
// the settings in a synced folder and links to them must keep the link, and the file it
// leads to gets the change.
struct LinkTarget {
    QString path;    // the file to change: the path itself, or the end of its chain of links
    QString reason;  // set, with path empty, when the path is a link that leads to no file
};

// The path as it is when it is no symbolic link (a missing file included); else the file the
// chain of links ends in, in that file's own folder. A link whose end does not exist, or a
// chain that loops, gives a reason that names the link and where it leads.
LinkTarget linkTargetOf(const QString& path);

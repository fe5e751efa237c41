/*
 * Sorts dropped paths into a plan of what to show, select and refuse, without changing the browser
 * itself. Levels and the text file are settled in one pass, and folders wait until it is known
 * whether a level has claimed the browser's folder.
 */
#include "launch/level_drop.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool isTextFile(const QFileInfo& info) { return info.suffix().toUpper() == "TXT"; }

void refuse(DropPlan& plan, const QString& path, const char* why) {
    plan.refused << QDir::toNativeSeparators(path) + ": " + why;
}

}  // namespace

QStringList levelSuffixes(const QString& nameofgame, const QString& gametype) {
    if (nameofgame.isEmpty()) return {"WAD", "MAP", "GAME"};
    return {gametype.isEmpty() ? "WAD" : "MAP"};
}

DropPlan planDrop(const QStringList& paths, const QStringList& suffixes) {
    DropPlan plan;
    QString levelFolder;
    QStringList folders;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // Tested before the suffix, so a folder named "maps.wad" is still a folder.
        if (info.isDir()) {
            folders << info.absoluteFilePath();
        } else if (!info.exists()) {
            refuse(plan, path, "not found");
        } else if (isTextFile(info)) {
            if (plan.textFile.isEmpty())
                plan.textFile = info.absoluteFilePath();
            else
                refuse(plan, path, "one text file at a time");
        } else if (!suffixes.contains(info.suffix().toUpper())) {
            refuse(plan, path, "not a level file of the game chosen");
        } else if (levelFolder.isEmpty() || levelFolder == info.absolutePath()) {
            // The first accepted level sets the folder. With /a/x.wad, /b/y.wad and /a/z.wad,
            // x.wad and z.wad are selected and y.wad is refused.
            levelFolder = info.absolutePath();
            plan.select << info.fileName();
        } else {
            refuse(plan, path, "not in the folder of the first level");
        }
    }
    // Levels take the browser to their folder; a folder dropped with them has no place.
    plan.folder = levelFolder;
    // A folder dropped ahead of a level must still give way to it, which is why this loop comes
    // last.
    for (const QString& f : folders) {
        if (plan.folder.isEmpty())
            plan.folder = f;
        else
            refuse(plan, f, "one folder at a time");
    }
    return plan;
}

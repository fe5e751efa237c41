#include "launch/level_drop.h"

#include <QDir>
#include <QFileInfo>

#include "app/frmd2fe.h"
#include "launch/level_browser.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "viewer/text_viewer.h"

namespace {
bool isTextFile(const QFileInfo& info) { return info.suffix().toUpper() == "TXT"; }

void refuse(DropPlan& plan, const QString& path, const char* why) {
    plan.refused << QDir::toNativeSeparators(path) + ": " + why;
}

// The dropped files become the level list's selection, in place of what was selected.
void selectDropped(frmd2fe& form, const QStringList& names) {
    for (const QString& n : names)
        if (form.File1->indexOf(n) < 0) {
            form.File1->Refresh();
            break;
        }
    form.File1->clearSelection();
    for (const QString& n : names)
        if (const int i = form.File1->indexOf(n); i >= 0) form.File1->select(i, true);
}

QString refusedText(const QStringList& refused) {
    return "These can not be used here:\n" + refused.join(u'\n');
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
            levelFolder = info.absolutePath();
            plan.select << info.fileName();
        } else {
            refuse(plan, path, "not in the folder of the first level");
        }
    }
    // Levels take the browser to their folder; a folder dropped with them has no place.
    plan.folder = levelFolder;
    for (const QString& f : folders) {
        if (plan.folder.isEmpty())
            plan.folder = f;
        else
            refuse(plan, f, "one folder at a time");
    }
    return plan;
}

void openDroppedPaths(frmd2fe& form, const QStringList& paths) {
    const DropPlan plan =
        planDrop(paths, levelSuffixes(form.state.nameofgame, form.state.gametype));
    if (!plan.folder.isEmpty() && goToLevelFolder(form, plan.folder) && !plan.select.isEmpty())
        selectDropped(form, plan.select);
    if (!plan.textFile.isEmpty()) {
        const QFileInfo text(plan.textFile);
        showTextFile(form, text.absolutePath(), text.fileName());
    }
    if (!plan.refused.isEmpty())
        form.host.MessageBox(refusedText(plan.refused), Buttons::Ok, "Tarvolin");
}

void goToTypedPath(frmd2fe& form, const QString& typed) {
    QString path = typed.trimmed();
    if (path.size() >= 2 && path.front() == u'"' && path.back() == u'"')
        path = path.mid(1, path.size() - 2);
    if (path == u'~' || path.startsWith("~/")) path = QDir::homePath() + path.mid(1);
    path = QDir(form.Dir1->path()).absoluteFilePath(QDir::fromNativeSeparators(path));
    if (!QFileInfo::exists(path)) {
        form.host.MessageBox(
            QStringLiteral("There is no folder or file %1.").arg(QDir::toNativeSeparators(path)),
            Buttons::Ok, "Tarvolin");
        return;
    }
    openDroppedPaths(form, {QDir::cleanPath(path)});
}

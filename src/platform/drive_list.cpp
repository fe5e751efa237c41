/*
 * Fills a combo box with drive roots and maps a folder to the listed root that holds it. The item
 * texts are the roots themselves, so drive, rootOf and setDrive work on the list directly, while
 * the remembered folders sit in a map keyed by root. An index change is passed on as Change,
 * except during setDrives, which emits it once at its end.
 */
#include "platform/drive_list.h"

#include <QDir>
#include <QStorageInfo>

namespace {
#ifndef Q_OS_WIN
// The volumes a user browses, beside the root of the one file tree.
bool browsable(const QString& root) {
    static const QStringList places = {"/media/", "/mnt/", "/run/media/", "/Volumes/"};
    for (const QString& p : places)
        if (root.startsWith(p)) return true;
    return false;
}
#endif

bool holds(const QString& root, const QString& folder) {
#ifdef Q_OS_WIN
    // A drive letter holds every text that starts with it: "c", "C:" and "C:\GAMES".
    return !folder.isEmpty() && folder.left(1).compare(root.left(1), Qt::CaseInsensitive) == 0;
#else
    if (!folder.startsWith(root)) return false;
    // A bare prefix is not enough: "/media/cd" holds "/media/cd/maps" but not "/media/cd2",
    // because a slash must follow the root. "/" ends with its own slash and so holds every
    // absolute path.
    return root.endsWith(u'/') || folder.size() == root.size() || folder[root.size()] == u'/';
#endif
}
}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    addItems(machineDrives());
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::Change);
}

QStringList DriveList::machineDrives() {
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo& d : QDir::drives()) roots << QDir::toNativeSeparators(d.absolutePath());
#else
    roots << "/";
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        if (browsable(root) && !roots.contains(root)) roots << root;
    }
#endif
    return roots;
}

void DriveList::setDrives(const QStringList& roots) {
    const QString old = drive();
    // Clearing and refilling pass through other indexes. With signals blocked, listeners do not
    // see those and hear of a change only if the drive differs afterwards.
    const bool blocked = blockSignals(true);
    clear();
    addItems(roots);
    const int keep = findText(old, Qt::MatchExactly);
    setCurrentIndex(keep >= 0 ? keep : (roots.isEmpty() ? -1 : 0));
    blockSignals(blocked);
    if (drive() != old) emit Change();
}

QString DriveList::drive() const { return currentText(); }

QString DriveList::rootOf(const QString& folder) const {
    QString best;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        // With "/" and "/media/cd" listed, "/media/cd/maps" fits both and gets the longer one, in
        // whatever order they stand.
        if (holds(root, folder) && root.size() > best.size()) best = root;
    }
    return best;
}

void DriveList::setDrive(const QString& text) {
    const QString root = rootOf(text);
    if (!root.isEmpty()) setCurrentIndex(findText(root, Qt::MatchExactly));
}

QString DriveList::currentFolder(const QString& root) const { return current_.value(root, root); }

void DriveList::rememberFolder(const QString& folder) {
    const QString root = rootOf(folder);
    if (!root.isEmpty()) current_[root] = folder;
}

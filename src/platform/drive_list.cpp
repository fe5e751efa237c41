#include "platform/drive_list.h"

#include <QDir>
#include <QStorageInfo>

namespace {
// The volumes a user browses, beside the root of the one file tree.
bool browsable(const QString& root) {
    static const QStringList places = {"/media/", "/mnt/", "/run/media/", "/Volumes/"};
    for (const QString& p : places)
        if (root.startsWith(p)) return true;
    return false;
}

QStringList drives() {
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo& d : QDir::drives()) roots << QDir::toNativeSeparators(d.absolutePath());
#else
    roots << "/";
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (browsable(v.rootPath())) roots << v.rootPath();
#endif
    return roots;
}
}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    addItems(drives());
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::Change);
}

QString DriveList::drive() const { return currentText(); }

QString DriveList::rootOf(const QString& folder) const {
    QString best;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
#ifdef Q_OS_WIN
        const bool matches = folder.left(1).compare(root.left(1), Qt::CaseInsensitive) == 0;
#else
        const bool matches =
            folder == root || folder.startsWith(root.endsWith('/') ? root : root + '/');
#endif
        if (matches && root.size() > best.size()) best = root;
    }
    return best;
}

void DriveList::setDrive(const QString& text) {
    const QString root = rootOf(text);
    if (root.isEmpty()) return;
    setCurrentIndex(findText(root));
}

QString DriveList::currentFolder(const QString& root) const { return current_.value(root, root); }

void DriveList::rememberFolder(const QString& folder) {
    const QString root = rootOf(folder);
    if (!root.isEmpty()) current_[root] = folder;
}

#include "platform/dir_list.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "platform/file_list_names.h"
#include "platform/host.h"

namespace {
// The classic yellow folder, drawn rather than read from the style's image files: decoding
// those costs more than the rest of the folder list at start-up.
QPixmap drawFolder(bool open) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x80, 0x60, 0x00));
    p.setBrush(QColor(0xFF, 0xD8, 0x50));
    p.drawRect(1, 3, 6, 2);  // the tab
    p.drawRect(1, 5, 13, 9);
    if (open) {
        p.setBrush(QColor(0xFF, 0xEC, 0x90));
        p.drawPolygon(QPolygon({QPoint(1, 14), QPoint(4, 8), QPoint(15, 8), QPoint(14, 14)}));
    }
    return pm;
}

// Drawn once in the program's life; the copies go before the application object does.
const QIcon& folderIcon(bool open) {
    static QIcon* icons = nullptr;
    if (!icons) {
        icons = new QIcon[2]{QIcon(drawFolder(false)), QIcon(drawFolder(true))};
        qAddPostRoutine([] {
            delete[] icons;
            icons = nullptr;
        });
    }
    return icons[open ? 1 : 0];
}

constexpr int kPathRole = Qt::UserRole;

// The folders from the root down to the folder itself.
QStringList chain(const QString& folder) {
    QStringList folders;
    QDir d(folder);
    folders.prepend(QDir::toNativeSeparators(d.absolutePath()));
    while (d.cdUp()) folders.prepend(QDir::toNativeSeparators(d.absolutePath()));
    return folders;
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(QDir::separator()) ? folder + name : folder + QDir::separator() + name;
}

void addEntry(QListWidget* list, const QString& text, const QString& folder, int depth,
              const QIcon& icon) {
    auto* item = new QListWidgetItem(icon, QString(depth * 2, u' ') + text, list);
    item->setData(kPathRole, folder);
}
}  // namespace

DirList::DirList(QWidget* parent) : QListWidget(parent) {
    // Small icons, as the classic list draws them, whatever size the desktop's style prefers.
    setIconSize(QSize(16, 16));
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { open(row(item)); });
}

bool DirList::setPath(const QString& folder, QString* reason) {
    const QString absolute =
        folder.isEmpty() ? QString() : QDir::toNativeSeparators(QDir(folder).absolutePath());
    NameList subs;
    if (!listFolder(absolute, ListWhat::Folders, nullptr, false, &subs, reason)) return false;

    clear();
    const QStringList up = chain(absolute);
    for (int i = 0; i < up.size(); ++i)
        addEntry(this, i == 0 ? up[i] : QDir(up[i]).dirName(), up[i], i, folderIcon(true));
    for (qsizetype i = 0; i < subs.size(); ++i) {
        const QString name = subs.text(i);
        addEntry(this, name, joined(up.last(), name), up.size(), folderIcon(false));
    }
    setCurrentRow(up.size() - 1);

    const bool changed = up.last() != path_;
    path_ = up.last();
    if (changed) emit Change();
    return true;
}

QString DirList::folderAt(int i) const {
    const QListWidgetItem* it = item(i);
    return it ? it->data(kPathRole).toString() : QString();
}

void DirList::open(int i) {
    const QString target = folderAt(i);
    if (target.isEmpty()) return;
    QString reason;
    if (!setPath(target, &reason)) emit unreadable(target, reason);
}

void DirList::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightButtonPressed(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void DirList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirList::keyboardSearch(const QString& search) {
    if (search.isEmpty()) return;
    const bool goesOn =
        typedAt_.isValid() && typedAt_.elapsed() < QApplication::keyboardInputInterval();
    typed_ = goesOn ? typed_ + search : search;
    typedAt_.start();
    // A longer name may still be the entry at hand; a new first letter looks further on.
    const int from = std::max(0, currentRow() + (typed_.size() > 1 ? 0 : 1));
    for (int n = 0; n < count(); ++n) {
        const int row = (from + n) % count();
        if (item(row)->text().trimmed().startsWith(typed_, Qt::CaseInsensitive)) {
            setCurrentRow(row);
            return;
        }
    }
}

QString unreadableFolderText(const QString& folder, const QString& reason) {
    return QStringLiteral("The folder %1 can not be read: %2").arg(folder, reason);
}

void linkFolderLists(Host& host, DriveList* drive, DirList* dir, const QList<FileList*>& files) {
    auto tell = [&host](const QString& folder, const QString& reason) {
        host.MessageBox(unreadableFolderText(folder, reason), Buttons::Ok, "Tarvolin");
    };
    QObject::connect(dir, &DirList::unreadable, dir, tell);
    QObject::connect(drive, &DriveList::Change, dir, [drive, dir, tell] {
        const QString target = drive->currentFolder(drive->drive());
        QString reason;
        if (dir->setPath(target, &reason)) return;
        tell(target, reason);
        // Back to the drive of the folder still shown, without moving anything again.
        const bool blocked = drive->blockSignals(true);
        drive->setDrive(dir->path());
        drive->blockSignals(blocked);
    });
    QObject::connect(dir, &DirList::Change, dir, [drive, dir, files, tell] {
        drive->rememberFolder(dir->path());
        for (FileList* f : files) {
            QString reason;
            if (!f->setPath(dir->path(), &reason)) tell(dir->path(), reason);
        }
    });
}

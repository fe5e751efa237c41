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
#include "platform/folder_watch.h"
#include "platform/host.h"
#include "platform/path_text.h"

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

// The length of the root at the start of an absolute, cleaned folder text: "/", "C:\" or a
// share's "\\server\share\".
qsizetype rootLength(const QString& folder) {
    const QChar sep = QDir::separator();
    if (folder.size() >= 2 && folder[0] == sep && folder[1] == sep) {
        const qsizetype server = folder.indexOf(sep, 2);
        const qsizetype share = server < 0 ? -1 : folder.indexOf(sep, server + 1);
        return share < 0 ? folder.size() : share + 1;
    }
    if (folder.size() >= 2 && folder[1] == u':')
        return folder.size() >= 3 && folder[2] == sep ? 3 : 2;
    return folder.startsWith(sep) ? 1 : 0;
}

// The folders from the root down to the folder itself, by text alone: the folder was just
// read, so each one above it exists, and no name needs to be decoded by Qt.
QStringList chain(const QString& folder) {
    const qsizetype root = rootLength(folder);
    QStringList folders{folder.left(root)};
    for (qsizetype at = folder.indexOf(QDir::separator(), root); at >= 0;
         at = folder.indexOf(QDir::separator(), at + 1))
        folders << folder.left(at);
    if (folder.size() > root) folders << folder;
    return folders;
}

QString lastName(const QString& folder) {
    return folder.mid(folder.lastIndexOf(QDir::separator()) + 1);
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(QDir::separator()) ? folder + name : folder + QDir::separator() + name;
}

void addEntry(QListWidget* list, const QString& text, const QString& folder, int depth,
              const QIcon& icon) {
    auto* item = new QListWidgetItem(icon, QString(depth * 2, u' ') + shownPath(text), list);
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
    const QString absolute = absoluteFolderPath(folder);
    auto listing = std::make_shared<FolderListing>();
    if (!readFolder(absolute, false, listing.get(), reason)) return false;

    const QStringList up = chain(absolute);
    const bool changed = up.last() != path_;
    // The same folder with the same sub-folders keeps its entries, where the user scrolled to
    // and the entry chosen.
    if (changed || !sameNames(listing->folders, listing_->folders)) {
        clear();
        for (int i = 0; i < up.size(); ++i)
            addEntry(this, i == 0 ? up[i] : lastName(up[i]), up[i], i, folderIcon(true));
        const NameList& subs = listing->folders;
        for (qsizetype i = 0; i < subs.size(); ++i) {
            const QString name = subs.text(i);
            addEntry(this, name, joined(up.last(), name), up.size(), folderIcon(false));
        }
        setCurrentRow(up.size() - 1);
    }

    path_ = up.last();
    listing->folder = path_;
    listing_ = std::move(listing);
    if (!watch_) {
        watch_ = new FolderWatch(this);
        connect(watch_, &FolderWatch::changed, this, [this] { reread(); });
    }
    watch_->watch(path_);
    if (changed)
        emit Change();
    else
        emit Reread();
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

bool showFolderIn(FileList* files, const QString& folder, const DirList& shown, QString* reason) {
    const bool same = !folder.isEmpty() && !shown.path().isEmpty() &&
                      QDir::toNativeSeparators(QDir::cleanPath(folder)) == shown.path();
    return same ? files->showFolder(shown.listing(), reason) : files->setPath(folder, reason);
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
    QObject::connect(dir, &DirList::Reread, dir, [dir, files, tell] {
        for (FileList* f : files) {
            QString reason;
            if (!f->reshowFolder(dir->listing(), &reason)) tell(dir->path(), reason);
        }
    });
    QObject::connect(dir, &DirList::Change, dir, [drive, dir, files, tell] {
        drive->rememberFolder(dir->path());
        // The folder list has just read the folder: each file list takes its files from that
        // one read.
        for (FileList* f : files) {
            QString reason;
            if (!f->showFolder(dir->listing(), &reason)) tell(dir->path(), reason);
        }
    });
}

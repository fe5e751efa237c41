#include "platform/dir_list.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int kPathRole = Qt::UserRole;

// The folders from the root down to the folder itself.
QStringList chain(const QString& folder) {
    QStringList folders;
    QDir d(folder);
    folders.prepend(QDir::toNativeSeparators(d.absolutePath()));
    while (d.cdUp()) folders.prepend(QDir::toNativeSeparators(d.absolutePath()));
    return folders;
}
}  // namespace

DirList::DirList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemDoubleClicked, this, &DirList::openItem);
}

bool DirList::setPath(const QString& folder, QString* reason) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !dir.isReadable()) {
        if (reason) *reason = QStringLiteral("the folder can not be read");
        return false;
    }
    const QString native = QDir::toNativeSeparators(dir.absolutePath());
    const QStringList subs =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    clear();
    const QStringList up = chain(native);
    for (int i = 0; i < up.size(); ++i) {
        const QString name = i == 0 ? up[i] : QDir(up[i]).dirName();
        auto* item = new QListWidgetItem(QString(i, ' ') + name, this);
        item->setData(kPathRole, up[i]);
    }
    for (const QString& s : subs) {
        auto* item = new QListWidgetItem(QString(up.size(), ' ') + s, this);
        item->setData(kPathRole, QDir::toNativeSeparators(dir.filePath(s)));
    }
    setCurrentRow(up.size() - 1);
    const bool changed = native != path_;
    path_ = native;
    if (changed) emit Change();
    return true;
}

void DirList::openItem(QListWidgetItem* item) {
    if (!item) return;
    const QString target = item->data(kPathRole).toString();
    QString reason;
    if (!setPath(target, &reason)) emit unreadable(target, reason);
}

void DirList::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightButtonPressed(event->globalPosition().toPoint());
        return;
    }
    QListWidget::mousePressEvent(event);
}

void DirList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

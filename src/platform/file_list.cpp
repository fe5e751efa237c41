#include "platform/file_list.h"

#include <QDir>
#include <QMouseEvent>

FileList::FileList(QWidget* parent) : QListWidget(parent) {}

void FileList::setPattern(const QString& patterns) {
    pattern_ = patterns;
    patterns_.clear();
    for (const QString& p : patterns.split(';', Qt::SkipEmptyParts)) patterns_ << p.trimmed();
}

bool FileList::setPath(const QString& folder, QString* reason) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !dir.isReadable()) {
        if (reason) *reason = QStringLiteral("the folder can not be read");
        return false;
    }
    QStringList names =
        dir.entryList(patterns_, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    if (listExecutables_) {
        const QStringList exes =
            dir.entryList(QDir::Files | QDir::Executable, QDir::Name | QDir::IgnoreCase);
        for (const QString& e : exes)
            if (!names.contains(e)) names << e;
        names.sort(Qt::CaseInsensitive);
    }
    path_ = QDir::toNativeSeparators(folder);
    clear();
    addItems(names);
    return true;
}

bool FileList::Refresh(QString* reason) { return setPath(path_, reason); }

QString FileList::fileName() const {
    const QListWidgetItem* it = currentItem();
    return it ? it->text() : QString();
}

bool FileList::selected(int index) const {
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void FileList::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightButtonPressed(event->globalPosition().toPoint());
        return;
    }
    QListWidget::mousePressEvent(event);
}

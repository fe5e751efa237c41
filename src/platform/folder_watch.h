#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QFileSystemWatcher;

// Tells when the one folder it watches changes (a file made, removed or renamed in it). The
// changes of a moment come as one report: a copy of many files is read again once.
class FolderWatch : public QObject {
    Q_OBJECT
  public:
    explicit FolderWatch(QObject* parent = nullptr);

    // Watches this folder instead of the one before. A folder that can not be watched (gone,
    // or the system's watches used up) is not, quietly: the user can still read it again.
    void watch(const QString& folder);

  signals:
    void changed();

  private:
    QFileSystemWatcher* watcher_ = nullptr;  // made at the first folder
    QTimer gather_;
    QString folder_;
};

#include "platform/folder_watch.h"

#include <QFileSystemWatcher>

namespace {
// How long the changes to a folder are gathered before it is read again.
constexpr int kGatherMs = 250;
}  // namespace

FolderWatch::FolderWatch(QObject* parent) : QObject(parent) {
    gather_.setSingleShot(true);
    gather_.setInterval(kGatherMs);
    connect(&gather_, &QTimer::timeout, this, &FolderWatch::changed);
}

void FolderWatch::watch(const QString& folder) {
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        // Not put off by further changes: a long copy shows its files as it goes.
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
            if (!gather_.isActive()) gather_.start();
        });
    }
    // A folder removed and made again is watched afresh.
    if (folder == folder_ && watcher_->directories().contains(folder)) return;
    if (!folder_.isEmpty()) watcher_->removePath(folder_);
    folder_ = folder;
    gather_.stop();
    if (!folder.isEmpty()) watcher_->addPath(folder);
}

/*
 * Hands map reading and drawing to Qt's global thread pool and brings the results back as signals
 * on the loader's own thread. A request takes its number under the mutex, and its worker holds the
 * shared block by shared_ptr, so the block outlives a deleted loader. Answers travel as queued
 * calls that compare their number with the newest before they emit. Lists and pictures are
 * numbered separately, so neither makes the other stale.
 */
#include "maps/map_loader.h"

#include <QMetaObject>
#include <QMutex>
#include <QThreadPool>

// What the workers and the loader share: the loader itself while it lives (a worker that
// finishes after it is gone hands its result to no one), and the numbers of the newest
// requests.
struct MapLoader::Shared {
    QMutex mutex;
    MapLoader* loader = nullptr;
    quint64 newestList = 0;
    quint64 newestPicture = 0;
    int running = 0;
};

namespace {
// Runs the answer on the loader's thread, unless the loader is gone.
template <typename F>
void answer(const std::shared_ptr<MapLoader::Shared>& shared, F&& f) {
    // Held across the post, so the destructor can not clear the pointer and go on destroying the
    // loader between the test and invokeMethod.
    QMutexLocker lock(&shared->mutex);
    if (shared->loader)
        QMetaObject::invokeMethod(shared->loader, std::forward<F>(f), Qt::QueuedConnection);
}

// Called once the answers are posted, not delivered, so busy() can turn false while their signals
// still wait in the event loop.
void finished(const std::shared_ptr<MapLoader::Shared>& shared) {
    QMutexLocker lock(&shared->mutex);
    --shared->running;
}
}  // namespace

MapLoader::MapLoader(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->loader = this;
}

MapLoader::~MapLoader() {
    QMutexLocker lock(&shared_->mutex);
    shared_->loader = nullptr;
}

bool MapLoader::busy() const {
    QMutexLocker lock(&shared_->mutex);
    return shared_->running > 0;
}

void MapLoader::requestList(const QString& gameData, const QStringList& levelFiles,
                            std::function<QStringList()> moreFiles) {
    quint64 number;
    {
        QMutexLocker lock(&shared_->mutex);
        number = ++shared_->newestList;
        ++shared_->running;
    }
    auto shared = shared_;
    QThreadPool::globalInstance()->start([shared, number, gameData, levelFiles, moreFiles] {
        QStringList files = levelFiles;
        if (moreFiles) files << moreFiles();
        const MapList list = listMaps(gameData, files);
        auto current = [shared, number] {
            QMutexLocker lock(&shared->mutex);
            return shared->newestList == number;
        };
        // The number is compared on delivery: if request 2 was made while answer 1 was queued, 2
        // != 1 and the list is dropped. current() releases the mutex before the signal goes out,
        // so a slot may call requestList() without a deadlock.
        answer(shared, [shared, current, list] {
            if (current() && shared->loader) emit shared->loader->listReady(list);
        });
        // A stale request skips the deep read and posts 0, which is not emitted because newestList
        // only grows.
        const unsigned needs = current() ? deepNeeds(files) : 0;
        answer(shared, [shared, current, needs] {
            if (current() && shared->loader) emit shared->loader->needsReady(needs);
        });
        finished(shared);
    });
}

void MapLoader::requestPicture(const QString& path, const QByteArray& marker, bool buildMap,
                               QSize size) {
    quint64 number;
    {
        QMutexLocker lock(&shared_->mutex);
        number = ++shared_->newestPicture;
        ++shared_->running;
    }
    auto shared = shared_;
    QThreadPool::globalInstance()->start([shared, number, path, marker, buildMap, size] {
        const MapRead map = readListedMap(path, marker, buildMap);
        const MapPicture picture = drawMapPicture(map.geometry, size.width(), size.height());
        answer(shared, [shared, number, marker, map, picture] {
            bool current;
            {
                QMutexLocker lock(&shared->mutex);
                current = shared->newestPicture == number;
            }
            if (current && shared->loader) emit shared->loader->pictureReady(marker, map, picture);
        });
        finished(shared);
    });
}

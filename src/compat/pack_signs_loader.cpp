/*
 * Runs readPackSigns on the global thread pool and returns the answer through the loader's event
 * loop. Each request takes a new number, and an answer is delivered only while its number is still
 * the newest. The state behind this is held by shared pointer, so a worker can outlast the loader,
 * and the mutex guards every access once workers may run.
 */
#include "compat/pack_signs_loader.h"

#include <QMetaObject>
#include <QMutex>
#include <QThreadPool>

// What the workers and the loader share: the loader while it lives (a worker that ends after it
// is gone hands its answer to no one), the number of the newest request, the requests running.
struct PackSignsLoader::Shared {
    QMutex mutex;
    PackSignsLoader* loader = nullptr;
    quint64 newest = 0;
    int running = 0;
};

PackSignsLoader::PackSignsLoader(QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->loader = this;
}

PackSignsLoader::~PackSignsLoader() {
    // A worker posts its answer under this same lock, so the loader can't vanish between the
    // worker's check and its post.
    QMutexLocker lock(&shared_->mutex);
    shared_->loader = nullptr;
}

bool PackSignsLoader::busy() const {
    QMutexLocker lock(&shared_->mutex);
    return shared_->running > 0;
}

// Workers already started run to their end and count as running until then; only their numbers go
// stale.
void PackSignsLoader::cancel() {
    QMutexLocker lock(&shared_->mutex);
    ++shared_->newest;
}

void PackSignsLoader::request(const ChosenFiles& files, std::function<QStringList()> moreFiles) {
    quint64 number;
    {
        QMutexLocker lock(&shared_->mutex);
        number = ++shared_->newest;
        ++shared_->running;
    }
    auto shared = shared_;
    QThreadPool::globalInstance()->start([shared, number, files, moreFiles] {
        ChosenFiles all = files;
        // Called on the pool's thread, so whatever moreFiles captures must be usable there.
        if (moreFiles) all.levelFiles << moreFiles();
        const PackSigns signs = readPackSigns(all);
        QMutexLocker lock(&shared->mutex);
        --shared->running;
        if (shared->loader && shared->newest == number)
            QMetaObject::invokeMethod(
                shared->loader,
                [shared, number, signs] {
                    PackSignsLoader* loader;
                    {
                        QMutexLocker again(&shared->mutex);
                        // Checked again because a request or cancel may come between the posting
                        // and the delivery.
                        if (shared->newest != number) return;
                        loader = shared->loader;
                    }
                    // Emitted with the mutex released, as a slot that calls request, cancel or
                    // busy would otherwise deadlock.
                    if (loader) emit loader->ready(signs);
                },
                Qt::QueuedConnection);
    });
}

#include "engines/engine_search.h"

#include <QMetaObject>
#include <QProcessEnvironment>

EngineSearch::EngineSearch(QObject* parent) : QObject(parent) {}

EngineSearch::~EngineSearch() {
    if (worker_.joinable()) worker_.join();
}

void EngineSearch::start() {
    if (worker_.joinable() || findings_) return;
    if (!places_) places_ = searchPlacesFrom(QProcessEnvironment::systemEnvironment());
    if (places_->ownFolders.isEmpty()) places_->ownFolders = ownFolders_;
    const SearchPlaces places = *places_;
    worker_ = std::thread([this, places] {
        Findings result = findEngines(places);
        // Handed over on our own thread; a search that ends while we are being destroyed
        // posts to an object that drops it, since the destructor waits before QObject goes.
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)]() mutable {
                findings_ = std::move(result);
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

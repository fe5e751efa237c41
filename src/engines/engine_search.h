#pragma once

#include <QObject>
#include <optional>
#include <thread>

#include "engines/discovery.h"

// The search for engines and data files, run once on a thread of its own so the window
// never waits for the disk, and kept while the launcher runs.
class EngineSearch : public QObject {
    Q_OBJECT
  public:
    explicit EngineSearch(QObject* parent = nullptr);
    // Waits for a search still running: it is bounded, and its result must not outlive us.
    ~EngineSearch() override;

    // The places looked at; this user's unless set before the search starts.
    void setPlaces(const SearchPlaces& places) { places_ = places; }
    // The launcher's own folders, looked in first whatever the places are.
    void setOwnFolders(const QStringList& folders) { ownFolders_ = folders; }
    // The places of the search once it started; none before.
    SearchPlaces places() const {
        return worker_.joinable() && places_ ? *places_ : SearchPlaces{};
    }

    // Starts the search unless it has run or is running.
    void start();
    bool running() const { return worker_.joinable() && !findings_; }
    // The result, once finished() was sent.
    const Findings* findings() const { return findings_ ? &*findings_ : nullptr; }

  signals:
    // Sent on this object's thread when the result is there.
    void finished();

  private:
    std::optional<SearchPlaces> places_;
    QStringList ownFolders_;
    std::optional<Findings> findings_;
    std::thread worker_;
};

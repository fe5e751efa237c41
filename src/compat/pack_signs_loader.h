#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "compat/pack_signs.h"

// Reads what the chosen files tell of their level (readPackSigns) on a worker thread and hands
// it back on the loader's own thread, so the window keeps answering while a large pack is read.
// A newer request makes the older one's answer go unused.
class PackSignsLoader : public QObject {
    Q_OBJECT
  public:
    explicit PackSignsLoader(QObject* parent = nullptr);
    ~PackSignsLoader() override;

    // The files' signs; the files moreFiles gives (they may take reading: a pack's WADs) are
    // worked out on the worker and follow the level files.
    void request(const ChosenFiles& files, std::function<QStringList()> moreFiles = {});
    // The requests handed out so far go unanswered.
    void cancel();
    // Requests handed out and not yet answered.
    bool busy() const;

  signals:
    void ready(const PackSigns& signs);

  public:
    struct Shared;

  private:
    std::shared_ptr<Shared> shared_;
};

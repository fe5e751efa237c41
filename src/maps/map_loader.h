#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "maps/map_geometry.h"
#include "maps/map_list.h"
#include "maps/map_preview.h"

// Makes the map list, the maps' deeper needs and the drawings on a worker thread and hands
// them back on the loader's own thread, so the window keeps answering while a large WAD is
// read. A newer request makes the older one's result go unused.
class MapLoader : public QObject {
    Q_OBJECT
  public:
    explicit MapLoader(QObject* parent = nullptr);
    ~MapLoader() override;

    // The list of the data file's and the level files' maps, then what the level files' maps
    // need when their lines are read too. The files moreFiles gives, worked out on the worker
    // (they may take reading), follow the level files.
    void requestList(const QString& gameData, const QStringList& levelFiles,
                     std::function<QStringList()> moreFiles = {});
    // The drawing of one listed map at the size given.
    void requestPicture(const QString& path, const QByteArray& marker, bool buildMap, QSize size);

    // Requests handed out and not yet answered.
    bool busy() const;

  signals:
    void listReady(const MapList& list);
    void needsReady(unsigned needs);
    void pictureReady(const QByteArray& marker, const MapRead& map, const MapPicture& picture);

  public:
    struct Shared;

  private:
    std::shared_ptr<Shared> shared_;
};

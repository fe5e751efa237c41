#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <functional>

#include "app/frmd2fe.h"
#include "app/level_tab/dropped_paths.h"
#include "app/wiring.h"

namespace {
// The local files and folders a drag carries; a drag of anything else is not taken.
QStringList localPaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return {};
        paths << url.toLocalFile();
    }
    return paths;
}

// Drops land on the window itself: controls that take no drops of their own (the lists, the
// frames, the surface) hand them on to it.
class LevelDropFilter : public QObject {
  public:
    LevelDropFilter(QWidget& window, std::function<void(const QStringList&)> open)
        : QObject(&window), window_(window), open_(std::move(open)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (watched != &window_ ||
            (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop))
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = localPaths(drop->mimeData());
        if (paths.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (t == QEvent::Drop) open_(paths);
        return true;
    }

  private:
    QWidget& window_;
    std::function<void(const QStringList&)> open_;
};
}  // namespace

void wireLevelDrop(frmd2fe& form) {
    form.setAcceptDrops(true);
    form.installEventFilter(new LevelDropFilter(form, [&form](const QStringList& paths) {
        openDroppedPaths(form.levelView, form, form.host, form.state, paths);
    }));
}

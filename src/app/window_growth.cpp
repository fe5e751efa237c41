#include "app/window_growth.h"

#include <QEvent>
#include <QMenuBar>
#include <QRect>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {
// How one control follows the extra room: each edge's share of the extra width (dx) and
// height (dy). 0 keeps the classic place, 1 moves with the window's edge.
struct Growth {
    const char* name;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The level tab splits the extra width between its two columns; the lists take the height.
// The option frames keep their size and ride on the right edge; the response list grows down.
constexpr Growth kGrowth[] = {
    {.name = "SSTab1", .right = 1, .bottom = 1},
    {.name = "fammonsters", .left = 1, .right = 1},
    {.name = "fammisc", .left = 1, .right = 1},
    {.name = "Frame1", .left = 1, .right = 1, .bottom = 1},
    {.name = "fileresponse", .bottom = 1},
    {.name = "Frame6", .left = 1, .top = 1, .right = 1, .bottom = 1},
    {.name = "btnrun", .left = 1, .top = 1, .right = 1, .bottom = 1},
    {.name = "btnrunbuild", .left = 1, .top = 1, .right = 1, .bottom = 1},
    {.name = "Label21", .left = 1, .top = 1, .right = 1, .bottom = 1},
    {.name = "cboengine", .left = 1, .top = 1, .right = 1, .bottom = 1},
    {.name = "Label22", .left = 1, .top = 1, .right = 1, .bottom = 1},
    {.name = "cbocomplevel", .left = 1, .top = 1, .right = 1, .bottom = 1},
    {.name = "txtcmdline", .top = 1, .right = 1, .bottom = 1},
    {.name = "btncopycmd", .left = 1, .top = 1, .right = 1, .bottom = 1},
    // "External Map Selection"
    {.name = "Drive1", .right = 0.5},
    {.name = "Dir1", .right = 0.5, .bottom = 0.5},
    {.name = "File2", .top = 0.5, .right = 0.5, .bottom = 0.6},
    // The map's drawing takes the rest of the column's new height, above the map choice.
    {.name = "imgmap", .top = 0.6, .right = 0.5, .bottom = 1},
    {.name = "Label20", .top = 1, .bottom = 1},
    {.name = "cbomap", .top = 1, .right = 0.5, .bottom = 1},
    {.name = "File1", .left = 0.5, .right = 1, .bottom = 1},
    {.name = "Label12", .left = 0.5, .top = 1, .right = 0.5, .bottom = 1},
    {.name = "txtextrawads", .left = 0.5, .top = 1, .right = 1, .bottom = 1},
    // "Multiplayer": the fields and buttons take the width.
    {.name = "cboname", .right = 1},
    {.name = "txtnick", .right = 1},
    {.name = "cboconnect", .right = 1},
    {.name = "cbonodes", .right = 1},
    {.name = "cbocom", .right = 1},
    {.name = "txtphone", .right = 1},
    {.name = "cboplaytype", .right = 1},
    {.name = "btnsavem", .right = 1},
    {.name = "btnplay", .right = 1},
    {.name = "btnbuildmulti", .right = 1},
    {.name = "txtaddress", .right = 1},
    {.name = "Label16", .left = 1, .right = 1},
    {.name = "txtport", .left = 1, .right = 1},
    // "Setup"
    {.name = "Drive2", .right = 0.5},
    {.name = "Dir2", .right = 0.5, .bottom = 0.5},
    {.name = "File3", .top = 0.5, .right = 0.5, .bottom = 1},
    {.name = "btnsave", .left = 0.5, .right = 1},
    {.name = "btnmapdir", .left = 0.5, .right = 1},
    {.name = "btnclearsettings", .left = 0.5, .right = 1},
    {.name = "btnsaveresponse", .left = 0.5, .right = 1},
    {.name = "txtresname", .left = 0.5, .right = 1},
    {.name = "Label17", .left = 0.5, .right = 1},
    {.name = "lstfound", .left = 0.5, .right = 1, .bottom = 1},
    {.name = "Label18", .top = 1, .bottom = 1},
    {.name = "txtiwad", .top = 1, .right = 1, .bottom = 1},
    {.name = "btniwad", .left = 1, .top = 1, .right = 1, .bottom = 1},
    {.name = "Label19", .top = 1, .bottom = 1},
    {.name = "txtdosbox", .top = 1, .right = 0.5, .bottom = 1},
    {.name = "btndosbox", .left = 0.5, .top = 1, .right = 0.5, .bottom = 1},
    {.name = "chkdosboxconf", .left = 0.5, .top = 1, .right = 1, .bottom = 1},
    // "About"
    {.name = "Label5", .right = 1, .bottom = 1},
    {.name = "btngocorvane", .top = 1, .right = 1, .bottom = 1},
    {.name = "btngoquillby", .top = 1, .right = 1, .bottom = 1},
};

constexpr char kClassicPlace[] = "classicGeometry";

QRect grown(const QRect& classic, const Growth& g, int dx, int dy) {
    auto part = [](double share, int extra) { return int(std::lround(share * extra)); };
    return QRect(
        QPoint(classic.left() + part(g.left, dx), classic.top() + part(g.top, dy)),
        QPoint(classic.right() + part(g.right, dx), classic.bottom() + part(g.bottom, dy)));
}

// Controls remember where they were first seen, which is their classic place: a control made
// later (a tab page built when first shown) is taken in then. While the window has its classic
// size and nothing was moved, every control stands in its classic place and nothing is done.
class Growing {
  public:
    Growing(QWidget* surface, QSize classicClient) : surface_(surface), classic_(classicClient) {}

    void place() {
        const int dx = std::max(0, surface_->width() - classic_.width());
        const int dy = std::max(0, surface_->height() - classic_.height());
        if (dx == 0 && dy == 0 && !moved_) return;
        moved_ = dx != 0 || dy != 0;
        for (const Growth& g : kGrowth) {
            auto* w = surface_->findChild<QWidget*>(QLatin1String(g.name));
            if (!w) continue;
            QVariant classic = w->property(kClassicPlace);
            if (!classic.isValid()) {
                classic = w->geometry();
                w->setProperty(kClassicPlace, classic);
            }
            w->setGeometry(grown(classic.toRect(), g, dx, dy));
        }
    }

  private:
    QWidget* surface_;
    QSize classic_;
    bool moved_ = false;  // some control is out of its classic place
};

class GrowthFilter : public QObject {
  public:
    GrowthFilter(QWidget* surface, QSize classicClient)
        : QObject(surface), surface_(surface), growing_(surface, classicClient) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == surface_ && event->type() == QEvent::Resize) growing_.place();
        return false;
    }

    void place() { growing_.place(); }

  private:
    QWidget* surface_;
    Growing growing_;
};
}  // namespace

int extraWidth(const QWidget* surface) {
    return std::max(0, surface->width() - surface->minimumWidth());
}

void installWindowGrowth(QWidget* surface, QTabWidget* tabs) {
    const QSize classic = surface->size();
    auto* filter = new GrowthFilter(surface, classic);
    surface->installEventFilter(filter);
    surface->setMinimumSize(classic);
    // A page built later takes its place when its tab first shows.
    QObject::connect(tabs, &QTabWidget::currentChanged, filter, [filter] { filter->place(); });
}

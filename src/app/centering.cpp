#include "app/centering.h"

#include <QWidget>

#include "app/twips.h"

QRect workAreaBesideTaskbar(int screenWidth, int screenHeight, std::optional<QRect> taskbar) {
    int left = 0, top = 0, right = screenWidth, bottom = screenHeight;
    if (taskbar) {
        // QRect's right() and bottom() are inclusive; the bar's edges are exclusive.
        const int tLeft = taskbar->left(), tTop = taskbar->top();
        const int tRight = tLeft + taskbar->width(), tBottom = tTop + taskbar->height();
        const int tw = taskbar->width(), th = taskbar->height();
        if (th < tw) {
            if (tTop > 0)
                bottom -= th;
            else
                top += tBottom;
        } else {
            if (tLeft > 0)
                right -= tw;
            else
                left += tRight;
        }
    }
    return QRect(left, top, right - left, bottom - top);
}

QPointF centeredPlace(int areaWidthPx, int areaHeightPx, double twipsPerPixelX,
                      double twipsPerPixelY, double widthTwips, double heightTwips) {
    return {(twipsPerPixelX * areaWidthPx - widthTwips) / 2.0,
            (twipsPerPixelY * areaHeightPx - heightTwips) / 2.0};
}

void CenterForm(QWidget& window, Host& host) {
    const WorkArea area = host.workArea();
    const QSize outer = window.frameGeometry().size();
    const QPointF place =
        centeredPlace(area.width, area.height, kTwipsPerPixel, kTwipsPerPixel,
                      outer.width() * kTwipsPerPixel, outer.height() * kTwipsPerPixel);
    window.move(qRound(place.x() / kTwipsPerPixel), qRound(place.y() / kTwipsPerPixel));
}

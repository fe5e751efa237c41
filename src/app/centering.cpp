/*
 * Centres a window using the size of the host's work area, computing in twips and moving in
 * pixels.
 */
#include "app/centering.h"

#include <QWidget>

#include "app/twips.h"

QPointF centeredPlace(int areaWidthPx, int areaHeightPx, double twipsPerPixelX,
                      double twipsPerPixelY, double widthTwips, double heightTwips) {
    // At 15 twips per pixel, an 800-pixel width and a 6000-twip window give (12000 - 6000) / 2 =
    // 3000; a larger window gives a negative place.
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

#pragma once

#include <QPointF>

#include "platform/host.h"

class QWidget;

// Where a window of the given outer size (twips) goes: centred within a rectangle of the work
// area's size that starts at the screen's corner. The result is in twips and may be
// fractional or negative.
QPointF centeredPlace(int areaWidthPx, int areaHeightPx, double twipsPerPixelX,
                      double twipsPerPixelY, double widthTwips, double heightTwips);

// Places the window so; every window calls it when it loads.
void CenterForm(QWidget& window, Host& host);

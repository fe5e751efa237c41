#pragma once

#include <QPointF>
#include <QRect>
#include <optional>

#include "platform/host.h"

class QWidget;

// The work area, in pixels, of a screen whose task bar has the rectangle taskbar (none: the
// whole screen). The bar takes its side off the area: a horizontal bar the top or the bottom,
// a vertical (or square) bar the left or the right.
QRect workAreaBesideTaskbar(int screenWidth, int screenHeight, std::optional<QRect> taskbar);

// Where a window of the given outer size (twips) goes: centred within a rectangle of the work
// area's size that starts at the screen's corner. The result is in twips and may be
// fractional or negative.
QPointF centeredPlace(int areaWidthPx, int areaHeightPx, double twipsPerPixelX,
                      double twipsPerPixelY, double widthTwips, double heightTwips);

// Places the window so; every window calls it when it loads.
void CenterForm(QWidget& window, Host& host);

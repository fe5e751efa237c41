#pragma once

#include <QRect>
#include <optional>

#include "platform/host.h"

// The work area, in pixels, of a screen whose task bar has the rectangle taskbar (none: the
// whole screen). The bar takes its side off the area: a horizontal bar the top or the bottom,
// a vertical (or square) bar the left or the right.
QRect workAreaBesideTaskbar(int screenWidth, int screenHeight, std::optional<QRect> taskbar);

// The work area of a screen with the given geometry and the part of it that the desktop's
// panels leave free. A panel along one side is the task bar of the rule above; with panels on
// more than one side, what they leave free is the area.
WorkArea workAreaOfScreen(const QRect& screen, const QRect& free);

/*
 * Works out how much of a screen its panels leave free. workAreaOfScreen turns the gap between the
 * full and the free rectangle into a bar, then lets workAreaBesideTaskbar take that bar off the
 * area; free space that spans neither full dimension skips both steps. Only the size is passed on,
 * not the position.
 */
#include "platform/work_area.h"

namespace {
// A panel along one side, in screen coordinates.
std::optional<QRect> taskbarBeside(const QRect& screen, const QRect& free) {
    const int w = screen.width(), h = screen.height();
    if (free.width() == w && free.height() < h) {
        const int bar = h - free.height();
        // On a 1920x1080 screen with 1040 rows free from y 40, the bar is (0, 0, 1920, 40),
        // counted from the screen's own corner.
        return free.top() > screen.top() ? QRect(0, 0, w, bar) : QRect(0, h - bar, w, bar);
    }
    const int bar = w - free.width();
    return free.left() > screen.left() ? QRect(0, 0, bar, h) : QRect(w - bar, 0, bar, h);
}
}  // namespace

QRect workAreaBesideTaskbar(int screenWidth, int screenHeight, std::optional<QRect> taskbar) {
    int left = 0, top = 0, right = screenWidth, bottom = screenHeight;
    if (taskbar) {
        // QRect's right() and bottom() are inclusive; the bar's edges are exclusive.
        const int tLeft = taskbar->left(), tTop = taskbar->top();
        const int tRight = tLeft + taskbar->width(), tBottom = tTop + taskbar->height();
        const int tw = taskbar->width(), th = taskbar->height();
        if (th < tw) {
            // A bar that starts at or above 0 takes only what reaches below it: top -38 and height
            // 40 cost 2 rows.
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

WorkArea workAreaOfScreen(const QRect& screen, const QRect& free) {
    const bool oneSide = free.width() == screen.width() || free.height() == screen.height();
    if (!oneSide) return {free.width(), free.height()};
    const std::optional<QRect> bar = free == screen ? std::nullopt : taskbarBeside(screen, free);
    const QRect area = workAreaBesideTaskbar(screen.width(), screen.height(), bar);
    return {area.width(), area.height()};
}

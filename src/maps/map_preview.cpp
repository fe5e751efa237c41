#include "maps/map_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kMargin = 4;

// A point the drawing can place: both numbers finite. Readers refuse other points, but the
// drawing is handed geometry from anywhere and must stay inside its picture whatever it gets.
bool drawable(const MapPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
    // Tells an empty box from one at the origin; without it the point 0,0 would stretch the bounds
    // of maps that lie far from it.
    bool any = false;
    void take(const MapPoint& p) {
        if (!any) {
            left = right = p.x;
            top = bottom = p.y;
            any = true;
            return;
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
};

// Map units to pixels: the map's bounds fitted into the picture, its y upwards unless the
// format counts it downwards. Distances are taken as halves: the span of two finite numbers
// (1.7e308 and -1.7e308) may be too large for a double, half of it never is.
struct Fit {
    double scale, x0, y0;
    int w, h;
    bool flip;
    // NaN first (a clamp lets it through), then clamped as doubles: a far-off point must not
    // overflow an int.
    static int pixel(double v, int limit) {
        if (std::isnan(v)) return 0;
        return int(std::clamp(std::round(v), 0.0, double(limit - 1)));
    }
    static double half(double from, double to) { return to / 2 - from / 2; }
    int px(double x) const { return pixel(half(x0, x) * scale + kMargin, w); }
    int py(double y) const {
        const double v = half(y0, y) * scale;
        return pixel(flip ? h - 1 - kMargin - v : v + kMargin, h);
    }
};

// Bresenham's integer line, both ends included. The ends must already lie inside the picture,
// since no pixel is checked here; equal ends plot one pixel.
void line(MapPicture& p, int x0, int y0, int x1, int y1, uint32_t colour) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    uint32_t* px = p.pixels.data();
    for (;;) {
        px[size_t(y0) * size_t(p.width) + size_t(x0)] = colour;
        if (x0 == x1 && y0 == y1) return;
        // Both tests use the same e2, so one turn can step x and y together: from 0,0 to 2,2 err
        // is 0 and both branches run.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void cross(MapPicture& p, int x, int y) {
    for (int d = -3; d <= 3; ++d)
        for (int t = -1; t <= 1; ++t) {
            // Each pixel is clamped by itself, so the arms of a cross at the edge flatten against
            // the border instead of leaving the buffer.
            const int ax = std::clamp(x + d, 0, p.width - 1),
                      ay = std::clamp(y + t, 0, p.height - 1);
            const int bx = std::clamp(x + t, 0, p.width - 1),
                      by = std::clamp(y + d, 0, p.height - 1);
            p.pixels[size_t(ay) * size_t(p.width) + size_t(ax)] = kPreviewStart;
            p.pixels[size_t(by) * size_t(p.width) + size_t(bx)] = kPreviewStart;
        }
}
}  // namespace

MapPicture drawMapPicture(const MapGeometry& map, int width, int height) {
    MapPicture p;
    p.width = std::max(width, 2 * kMargin + 1);
    p.height = std::max(height, 2 * kMargin + 1);
    p.pixels.assign(size_t(p.width) * size_t(p.height), kPreviewBackground);
    Bounds b;
    const size_t count = map.vertices.size();
    for (const MapLine& l : map.lines)
        if (l.v1 < count && l.v2 < count && drawable(map.vertices[l.v1]) &&
            drawable(map.vertices[l.v2])) {
            b.take(map.vertices[l.v1]);
            b.take(map.vertices[l.v2]);
        }
    if (!b.any) return p;
    // Half spans, at least half a unit, and the pixels per half unit.
    const double spanX = std::max(Fit::half(b.left, b.right), 0.5),
                 spanY = std::max(Fit::half(b.top, b.bottom), 0.5);
    const double scale =
        std::min((p.width - 1 - 2 * kMargin) / spanX, (p.height - 1 - 2 * kMargin) / spanY);
    const Fit fit{scale, b.left, b.top, p.width, p.height, !map.yDown};
    // Two-sided lines first, so a one-sided line over the same pixels stays bright.
    for (bool twoSided : {true, false})
        for (const MapLine& l : map.lines) {
            if (l.twoSided != twoSided || l.v1 >= count || l.v2 >= count) continue;
            const MapPoint& a = map.vertices[l.v1];
            const MapPoint& c = map.vertices[l.v2];
            if (!drawable(a) || !drawable(c)) continue;
            line(p, fit.px(a.x), fit.py(a.y), fit.px(c.x), fit.py(c.y),
                 twoSided ? kPreviewTwoSided : kPreviewOneSided);
            ++p.lines;
            if (twoSided) ++p.twoSided;
        }
    if (map.hasStart && drawable(map.start)) cross(p, fit.px(map.start.x), fit.py(map.start.y));
    return p;
}

QString pictureDescription(const QString& mapLine, const MapGeometry& map, const MapPicture& p) {
    QString text = QStringLiteral("%1: %2 lines (%3 two-sided), %4 things, %5 sectors")
                       .arg(mapLine)
                       .arg(p.lines)
                       .arg(p.twoSided)
                       .arg(map.things)
                       .arg(map.sectors);
    text += map.hasStart ? QStringLiteral("; the first player's start is marked.")
                         : QStringLiteral("; the map has no first player's start.");
    return text;
}

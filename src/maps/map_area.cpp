/*
 * Tests a point against the square of kFarthestCoordinate around the origin, edges included, and
 * words the refusal.
 */
#include <cmath>

#include "maps/map_geometry.h"

QString outsideMapArea(const char* what, qsizetype index, double x, double y) {
    // A NaN fails its comparison and so falls through to the message.
    if (std::abs(x) <= kFarthestCoordinate && std::abs(y) <= kFarthestCoordinate) return {};
    const QString name = index < 0
                             ? QString::fromLatin1(what)
                             : QStringLiteral("%1 %2").arg(QString::fromLatin1(what)).arg(index);
    return QStringLiteral("%1 lies at (%2, %3), outside the area a map can use (%4 units each way)")
        .arg(name)
        .arg(x)
        .arg(y)
        .arg(qint64(kFarthestCoordinate));
}

#include "app/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
void paintIcon(QPaintDevice& device, int size) {
    QPainter p(&device);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    QLinearGradient plate(0, 0, 0, 64);
    plate.setColorAt(0, QColor(0x3a, 0x3a, 0x46));
    plate.setColorAt(1, QColor(0x15, 0x15, 0x1c));
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 3));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    QPainterPath t;
    t.moveTo(12, 14);
    t.lineTo(52, 14);
    t.lineTo(52, 24);
    t.lineTo(38, 24);
    t.lineTo(38, 52);
    t.lineTo(26, 52);
    t.lineTo(26, 24);
    t.lineTo(12, 24);
    t.closeSubpath();
    QLinearGradient fire(0, 14, 0, 52);
    fire.setColorAt(0, QColor(0xff, 0xd0, 0x40));
    fire.setColorAt(1, QColor(0xc0, 0x30, 0x10));
    p.setPen(QPen(QColor(0x40, 0, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fire);
    p.drawPath(t);

    p.setPen(QPen(QColor(0, 0x40, 0), 1.5));
    p.setBrush(QColor(0, 0xff, 0));
    p.drawEllipse(QPointF(48, 46), 5, 5);
}

QPixmap drawIcon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    paintIcon(pm, size);
    return pm;
}
}  // namespace

QImage programIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    paintIcon(image, size);
    return image;
}

// Drawn once, at the largest size a window asks for; the icon scales it down smoothly for the
// smaller ones (the picture is drawn in a 64-unit square at every size anyway).
QIcon programIcon() {
    QIcon icon;
    icon.addPixmap(drawIcon(64));
    return icon;
}

#pragma once

#include <QMouseEvent>
#include <QWidget>

// The main window's own surface. A right-button press on a spot that no control covers asks
// for the "File" popup; presses on controls never reach this (they are filtered out by
// position, so frames and labels that pass presses on do not open it either).
class WindowSurface : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

  signals:
    void rightButtonPressed(const QPoint& globalPos);

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        QWidget* hit = childAt(at);
        // The credit line is drawn on the surface itself.
        const bool bare = !hit || hit->objectName() == QLatin1String("Label14");
        if (event->button() == Qt::RightButton && bare)
            emit rightButtonPressed(event->globalPosition().toPoint());
        event->accept();
    }
};

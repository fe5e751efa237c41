/*
 * Delivers mouse events straight to a list's viewport, so the list's own click handling runs
 * without a real mouse. The click functions work out the middle of a row and pass it to send,
 * which has each event handled before it returns.
 */
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

// Real mouse events on an item of a list, as the user's clicks arrive.
namespace clicks {

inline void send(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button) {
    // Qt reports the buttons still down after the event, so a release must not list the button
    // just let go.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The point is in viewport coordinates, so the events must go to the viewport and not to the view
// around it.
inline QPoint centre(QAbstractItemView* view, const QModelIndex& index) {
    return view->visualRect(index).center();
}

inline QPoint rowCentre(QAbstractItemView* view, int row) {
    return centre(view, view->model()->index(row, 0));
}

inline void click(QAbstractItemView* view, int row, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = rowCentre(view, row);
    send(view->viewport(), QEvent::MouseButtonPress, at, button);
    send(view->viewport(), QEvent::MouseButtonRelease, at, button);
}

inline void doubleClick(QAbstractItemView* view, int row) {
    const QPoint at = rowCentre(view, row);
    // Qt delivers a double click as press, release, double click, release. The list therefore sees
    // a plain click first, which can toggle the row.
    click(view, row);
    send(view->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    send(view->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

}  // namespace clicks

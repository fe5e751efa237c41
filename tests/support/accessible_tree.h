#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>

// The window as assistive tools see it: interfaces found by their accessible name, read by
// their value, used through their actions.
namespace accessible {

inline QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Depth first below root, the first interface that the test accepts.
inline QAccessibleInterface* find(QAccessibleInterface* root,
                                  const std::function<bool(QAccessibleInterface*)>& accept) {
    if (!root) return nullptr;
    if (accept(root)) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* hit = find(root->child(i), accept)) return hit;
    return nullptr;
}

inline QAccessibleInterface* named(QObject* root, const QString& name,
                                   QAccessible::Role role = QAccessible::NoRole) {
    return find(of(root), [&](QAccessibleInterface* a) {
        return a->text(QAccessible::Name) == name &&
               (role == QAccessible::NoRole || a->role() == role);
    });
}

inline QString value(QAccessibleInterface* a) {
    if (!a) return QStringLiteral("<no such control>");
    if (QAccessibleTextInterface* t = a->textInterface()) return t->text(0, t->characterCount());
    return a->text(QAccessible::Value);
}

// Runs the control's action ("Press", "Toggle") as a screen reader would.
// A button pressed this way clicks a moment later, as it does for a screen reader: the
// events run until it has.
inline bool act(QAccessibleInterface* a, const QString& action) {
    if (!a || !a->actionInterface()) return false;
    if (!a->actionInterface()->actionNames().contains(action)) return false;
    a->actionInterface()->doAction(action);
    auto* button = qobject_cast<QAbstractButton*>(a->object());
    QElapsedTimer waited;
    waited.start();
    while (button && button->isDown() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return true;
}

inline bool press(QAccessibleInterface* a) {
    return act(a, QAccessibleActionInterface::pressAction());
}

inline bool toggle(QAccessibleInterface* a) {
    return act(a, QAccessibleActionInterface::toggleAction());
}

}  // namespace accessible

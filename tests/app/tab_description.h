#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// What a user and a screen reader get of one tab page: each named control with its kind,
// caption or text, the name assistive tools read, its label's buddy and whether it shows.
// With geometry and font, it also says where and how it is drawn.
inline QStringList describeControls(const QWidget* page, bool withLook) {
    QStringList lines;
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
        QString text;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
        if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) text = e->text();
        // The drive list holds this machine's volumes.
        const bool drives = w->inherits("DriveList");
        if (const auto* c = qobject_cast<const QComboBox*>(w); c && !drives) {
            for (int i = 0; i < c->count(); ++i) text += c->itemText(i) + ',';
            text += c->currentText();
        }
        QString buddy;
        if (const auto* l = qobject_cast<const QLabel*>(w); l && l->buddy())
            buddy = l->buddy()->objectName();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
        const QString read = a && !drives ? a->text(QAccessible::Name) : QString();
        QString line =
            QStringList{
                w->objectName(), w->metaObject()->className(),      text, w->accessibleName(), read,
                buddy,           w->isHidden() ? "hidden" : "shown"}
                .join(" | ")
                .replace('\n', "\\n");
        if (withLook) {
            const QRect g = w->geometry();
            line += QStringLiteral(" | %1,%2 %3x%4 | %5")
                        .arg(g.x())
                        .arg(g.y())
                        .arg(g.width())
                        .arg(g.height())
                        .arg(w->font().toString());
        }
        lines << line;
    }
    lines.sort();
    return lines;
}

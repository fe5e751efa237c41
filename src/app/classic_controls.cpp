#include "app/classic_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/font_families.h"
#include "app/one_line_box.h"
#include "app/twips.h"

namespace classic {

// The frames that take the menu bar's colour, with black text.
void menuColoured(QGroupBox* frame) {
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, frame->palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(p);
    frame->setAutoFillBackground(true);
}

// Captioned controls (check boxes, option buttons, buttons) are named by their caption for
// assistive tools, which follows a caption changed later (the run buttons); the fields get the
// text of the label beside them, and that label names them as its buddy.
QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h) {
    auto* lbl = placeControl<QLabel>(parent, name, l, t, w, h, text);
    return lbl;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                 int h) {
    return placeControl<QCheckBox>(parent, name, l, t, w, h, text);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                    int h) {
    return placeControl<QPushButton>(parent, name, l, t, w, h, text);
}

QLineEdit* textBox(QWidget* parent, const char* name, const QString& text, const QString& access,
                   int l, int t, int w, int h) {
    auto* box = placeControl<QLineEdit>(parent, name, l, t, w, h, text);
    box->setAccessibleName(access);
    keepOnOneLine(box);
    return box;
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, const QString& access,
                 int l, int t, int w, int h) {
    auto* c = placeControl<QComboBox>(parent, name, l, t, w, h);
    c->setEditable(true);
    keepOnOneLine(c);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    c->setAccessibleName(access);
    return c;
}

// Black text on a white field, as the option boxes are drawn.
void whiteField(QLineEdit* box) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
}

void greyLabel(QLabel* lbl) {
    QPalette p = lbl->palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    lbl->setPalette(p);
    lbl->setAutoFillBackground(true);
}

QFont windowFont() { return classicFont("MS Sans Serif", QFont::SansSerif, 8.25); }
QFont programBoxFont() { return classicFont("MS Serif", QFont::Serif, 6.75); }

}  // namespace classic

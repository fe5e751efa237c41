#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The window's controls as the classic window drew them, each with its classic name as its
// object name, at its place in twips inside parent: the builders of the window and of its tabs
// make their controls with these.
namespace classic {

// A frame in the menu bar's colour, with black text.
void menuColoured(QGroupBox* frame);

QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h);
QCheckBox* check(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                 int h);
QPushButton* button(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                    int h);
// A field named access for assistive tools (the text of the label beside it).
QLineEdit* textBox(QWidget* parent, const char* name, const QString& text, const QString& access,
                   int l, int t, int w, int h);
// An editable list of items that shows none chosen.
QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, const QString& access,
                 int l, int t, int w, int h);

// Black text on a white field, as the option boxes are drawn.
void whiteField(QLineEdit* box);
void greyLabel(QLabel* lbl);

// The classic 8-point sans serif the places were drawn for, and the program box's small serif,
// or the closest ones at hand.
QFont windowFont();
QFont programBoxFont();

}  // namespace classic

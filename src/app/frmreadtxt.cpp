/*
 * Lays out one read-only text box in a fixed-size tool window and filters the box's key events, so
 * that Esc closes the window while the box has the focus.
 */
#include "app/frmreadtxt.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "app/twips.h"

frmreadtxt::frmreadtxt(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint) {
    setObjectName("frmreadtxt");
    setWindowTitle("Reading Text");
    setFixedSize(twipsRect(0, 0, 8760, 5760).size());

    txtfile = placeControl<QPlainTextEdit>(this, "txtfile", 110, 110, 8535, 5535);
    txtfile->setReadOnly(true);
    // Must follow setReadOnly, which sets these flags itself. Keyboard selection lets the arrow
    // keys move through the text.
    txtfile->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtfile->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtfile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both bars hidden, long text is scrolled by wheel or keys.
    txtfile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    txtfile->setFont(font);
    QPalette p = txtfile->palette();
    p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Text, Qt::black);
    txtfile->setPalette(p);
    txtfile->setAccessibleName("Text");
    txtfile->installEventFilter(this);
}

bool frmreadtxt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtfile && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Closing only hides the window, as delete-on-close is not set here. Returning true keeps
        // Esc from the box.
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A long tip wraps on screen and keeps its words.
#include "app/wrapping_tip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {

// The tip's label while it shows (Qt's own, one for the whole program).
QLabel* shownTip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return qobject_cast<QLabel*>(w);
    return nullptr;
}

TEST(WrappingTipTest, ALongWarningWrapsAndKeepsItsWordsAndLines) {
    const QString warning = QStringLiteral(
        "The chosen maps need the UDMF map format (namespace \"zdoom\") and ZDoom's DECORATE, "
        "GLDEFS and ZSCRIPT lumps, which chocolate-doom does not load; <this> & \"that\" stay "
        "words.\nFound engines that can run them: gzdoom, lzdoom, zandronum, dsda-doom and "
        "eternity, each of them somewhere on this computer's program folders.");
    const QString tip = wrappingTip(warning);
    EXPECT_TRUE(Qt::mightBeRichText(tip));
    QTextDocument doc;
    doc.setHtml(tip);
    EXPECT_EQ(doc.toPlainText().toStdString(), warning.toStdString());
    EXPECT_EQ(wrappingTip(QString()), QString()) << "no warning, no tip";

    QWidget window;
    window.resize(600, 400);
    window.show();
    QToolTip::showText(window.mapToGlobal(QPoint(10, 10)), tip, &window);
    QLabel* label = shownTip();
    ASSERT_NE(label, nullptr);
    const QFontMetrics fm(label->font());
    EXPECT_TRUE(label->wordWrap());
    // One line of all its words would be far wider; wrapped it stays a readable column.
    EXPECT_GT(fm.horizontalAdvance(warning), 2 * label->width());
    EXPECT_LE(label->width(), 90 * fm.averageCharWidth());
    EXPECT_GE(label->height(), 4 * fm.lineSpacing());
    QToolTip::hideText();
}

}  // namespace

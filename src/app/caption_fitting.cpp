#include "app/caption_fitting.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>
#include <cmath>

namespace {
// Up to the next control on the widget's row, or the edge of its container.
int roomToTheRight(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    int limit = parent->contentsRect().right() - 2;
    for (const QWidget* s : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool sameRow = s->y() < w->geometry().bottom() && w->y() < s->geometry().bottom();
        if (s != w && sameRow && s->x() >= w->geometry().right())
            limit = std::min(limit, s->x() - 2);
    }
    return limit - w->x() + 1;
}

// Makes the widget's font smaller, in quarter points down to 6.5, until width() is at most
// room. Every new size is a font to load, so the first guess comes from the proportion and
// only the last steps are tried one by one.
template <class Width>
void shrinkFontToFit(QWidget* w, int room, Width width) {
    QFont f = w->font();
    if (width() <= room) return;
    const double guess = std::floor(f.pointSizeF() * room / width() * 4) / 4;
    if (guess < f.pointSizeF()) {
        f.setPointSizeF(std::max(6.5, guess));
        w->setFont(f);
    }
    while (width() > room && f.pointSizeF() > 6.5) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        w->setFont(f);
    }
}

void fitCaption(QWidget* w) {
    const int wanted = w->sizeHint().width();
    if (wanted <= w->width()) return;
    w->resize(std::max(w->width(), std::min(wanted, roomToTheRight(w))), w->height());
    shrinkFontToFit(w, w->width(), [w] { return w->sizeHint().width(); });
}

// The classic tab control keeps its four tabs in one row, with little room around a caption.
// The style draws the tab shapes; the captions are drawn here, since the style would clip
// them to its own wider margins.
class SnugTabBar : public QTabBar {
  protected:
    // The tabs are laid out many times while the window is built, and measuring a caption
    // shapes its text anew each time: every tab has the height of the style's tab for the
    // bar's font, and each caption its width in that font, so each is measured once per font.
    QSize tabSizeHint(int index) const override {
        if (tabHeight_ < 0) tabHeight_ = QTabBar::tabSizeHint(index).height();
        const QString text = tabText(index);
        auto width = captionWidths_.constFind(text);
        if (width == captionWidths_.constEnd())
            width = captionWidths_.insert(text, fontMetrics().horizontalAdvance(text));
        return {*width + 12, tabHeight_};
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            tabHeight_ = -1;
            captionWidths_.clear();
        }
        QTabBar::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        // The current tab last, so that its raised shape lies over its neighbours.
        for (int k = 0; k < count(); ++k) {
            const int i = k < currentIndex() ? k : (k == count() - 1 ? currentIndex() : k + 1);
            QStyleOptionTab opt;
            initStyleOption(&opt, i);
            const QString caption = opt.text;
            opt.text.clear();
            p.drawControl(QStyle::CE_TabBarTabShape, opt);
            p.setPen(opt.palette.color(QPalette::WindowText));
            p.drawText(opt.rect, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
        }
    }

  private:
    mutable int tabHeight_ = -1;
    mutable QHash<QString, int> captionWidths_;
};
}  // namespace

void fitCaptions(QWidget* container) {
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QAbstractButton*>(w) ||
            (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->wordWrap()))
            fitCaption(w);
}

ClassicTabs::ClassicTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new SnugTabBar); }

void ClassicTabs::fitTabsInOneRow() {
    QTabBar* bar = tabBar();
    setUsesScrollButtons(false);
    bar->setElideMode(Qt::ElideNone);
    shrinkFontToFit(bar, width(), [bar] { return bar->sizeHint().width(); });
}

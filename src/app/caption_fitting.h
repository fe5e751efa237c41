#pragma once

#include <QTabWidget>

// The places of the window's controls were drawn for a narrow 8-point sans serif; the fonts at
// hand are often wider. These fit the captions to their places.

// A caption that does not fit first takes free room to its right (up to the next control on
// its row or the edge of its container), and only then gets a slightly smaller font. For the
// captioned controls directly in the container.
void fitCaptions(QWidget* container);

// The classic tab control: four tabs in one row, with little room around a caption.
class ClassicTabs : public QTabWidget {
  public:
    explicit ClassicTabs(QWidget* parent = nullptr);
    // No scroll buttons: the font gets small enough for all four captions to show whole.
    void fitTabsInOneRow();
};

#include "app/centering.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QWidget>

#include "support/fake_host.h"

TEST(CenteredPlaceTest, CentresInTheAreaSizeCountedFromTheScreenCorner) {
    // 800 x 570 beside a bottom or a top bar: the same place, measured from the screen's top.
    EXPECT_EQ(centeredPlace(800, 570, 15, 15, 9000, 5000), QPointF(1500, 1775));
    // 740 pixels beside a left bar are counted from the screen's left edge.
    EXPECT_EQ(centeredPlace(740, 600, 15, 15, 9000, 5000), QPointF(1050, 2000));
    // Larger than the area: past the screen's top-left corner.
    EXPECT_EQ(centeredPlace(800, 570, 15, 15, 14000, 9000), QPointF(-1000, -225));
    // The division is not rounded.
    EXPECT_EQ(centeredPlace(801, 571, 15, 15, 9000, 5000), QPointF(1507.5, 1782.5));
}

TEST(CenterFormTest, MovesTheWindowToTheCentreOfTheHostsWorkArea) {
    FakeHost host;
    host.area = {800, 570};
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(600, 300);  // 9000 x 4500 twips
    CenterForm(window, host);
    EXPECT_EQ(window.pos(), QPoint(100, 135));  // 1500, 2025 twips
}

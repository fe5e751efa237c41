#include "app/centering.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QWidget>

#include "support/fake_host.h"

namespace {
struct AreaCase {
    const char* where;
    std::optional<QRect> taskbar;
    QRect area;
};

// An 800 x 600 screen.
const AreaCase kAreaCases[] = {
    {"no bar", std::nullopt, QRect(0, 0, 800, 600)},
    {"bottom bar", QRect(0, 570, 800, 30), QRect(0, 0, 800, 570)},
    {"top bar", QRect(0, 0, 800, 30), QRect(0, 30, 800, 570)},
    {"left bar", QRect(0, 0, 60, 600), QRect(60, 0, 740, 600)},
    {"right bar", QRect(740, 0, 60, 600), QRect(0, 0, 740, 600)},
    // A square bar counts as vertical, whichever corner it sits in.
    {"square bar at the top left", QRect(0, 0, 100, 100), QRect(100, 0, 700, 600)},
    {"square bar at the bottom right", QRect(700, 500, 100, 100), QRect(0, 0, 700, 600)},
};
}  // namespace

TEST(WorkAreaTest, TheTaskbarTakesItsSideOffTheScreen) {
    for (const AreaCase& c : kAreaCases)
        EXPECT_EQ(workAreaBesideTaskbar(800, 600, c.taskbar), c.area) << c.where;
}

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

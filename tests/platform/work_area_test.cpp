#include "platform/work_area.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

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

TEST(WorkAreaTest, TheTaskbarTakesItsSideOffTheScreen) {
    for (const AreaCase& c : kAreaCases)
        EXPECT_EQ(workAreaBesideTaskbar(800, 600, c.taskbar), c.area) << c.where;
}

struct ScreenCase {
    const char* where;
    QRect screen;
    QRect free;
    int width;
    int height;
};

// A second screen to the right of the first has its own coordinates.
const ScreenCase kScreenCases[] = {
    {"no panel", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), 800, 600},
    {"panel at the bottom", QRect(0, 0, 800, 600), QRect(0, 0, 800, 570), 800, 570},
    {"panel at the top", QRect(0, 0, 800, 600), QRect(0, 30, 800, 570), 800, 570},
    {"panel on the left", QRect(0, 0, 800, 600), QRect(60, 0, 740, 600), 740, 600},
    {"panel on the left of a second screen", QRect(800, 0, 800, 600), QRect(860, 0, 740, 600), 740,
     600},
    {"panels at the top and on the left", QRect(0, 0, 800, 600), QRect(60, 30, 740, 570), 740, 570},
};

TEST(WorkAreaTest, TheDesktopsFreePartGivesTheArea) {
    for (const ScreenCase& c : kScreenCases) {
        const WorkArea area = workAreaOfScreen(c.screen, c.free);
        EXPECT_EQ(area.width, c.width) << c.where;
        EXPECT_EQ(area.height, c.height) << c.where;
    }
}

// The host services sit below everything else: nothing in them may use the windows or the
// subsystems, or the layers would point both ways.
TEST(PlatformLayer, IncludesNothingOfTheWindows) {
    const QRegularExpression appInclude(QStringLiteral("#\\s*include\\s*\"app/"));
    QDirIterator it(QStringLiteral(SOURCE_DIR "/src/platform"), {"*.cpp", "*.h"}, QDir::Files);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_FALSE(QString::fromUtf8(f.readAll()).contains(appInclude)) << path.toStdString();
        ++files;
    }
    EXPECT_GT(files, 10);  // the folder was found
}
}  // namespace

// The window at its classic size and larger, and the size and place it remembers.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "support/accessible_tree.h"
#include "support/form_fixture.h"

namespace {

// Every named control below the window's surface, with its place in its container.
QMap<QString, QRect> places(frmd2fe& f) {
    QMap<QString, QRect> map;
    for (QWidget* w : f.surface->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") &&
            w->objectName() != "Label14")
            map[w->objectName()] = w->geometry();
    return map;
}

// The level list's size as assistive tools report it.
QSize accessibleSize(frmd2fe& f, const QString& name) {
    QAccessibleInterface* a = accessible::named(&f, name);
    return a ? a->rect().size() : QSize();
}

void settle() { QApplication::processEvents(); }

class WindowGrowthTest : public FormTest {
  protected:
    frmd2fe& shown() {
        frmd2fe& f = load();
        // The credit line moves by the test's own ticks only: a real one could land in any
        // event processing on a busy machine.
        f.Timer1->stop();
        f.show();
        settle();
        return f;
    }

    void resizeClient(frmd2fe& f, int width, int height) {
        f.resize(width, height);
        settle();
    }
};

TEST_F(WindowGrowthTest, LargerTheListsGrowAndAtTheClassicSizeEveryControlIsBack) {
    frmd2fe& f = shown();
    const QMap<QString, QRect> classic = places(f);
    const QSize classicSize = f.size();
    const QSize levelList = accessibleSize(f, "Level files");
    ASSERT_TRUE(levelList.isValid());

    resizeClient(f, 1200, 900);
    ASSERT_EQ(f.size(), QSize(1200, 900));
    const QSize grown = accessibleSize(f, "Level files");
    EXPECT_GT(grown.width(), levelList.width());
    EXPECT_GT(grown.height(), levelList.height());
    EXPECT_GT(accessibleSize(f, "Folder").height(), f.surface->height() / 3);
    EXPECT_GT(accessibleSize(f, "Command line").width(), 1000);
    // Everything stays inside the window, and the frames keep their size.
    for (QWidget* w : f.surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != f.Label14 && !w->isHidden()) {
            EXPECT_LE(w->geometry().right(), f.surface->width()) << w->objectName().toStdString();
            EXPECT_LE(w->geometry().bottom(), f.surface->height()) << w->objectName().toStdString();
        }
    EXPECT_EQ(f.fammisc->size(), classic["fammisc"].size());
    EXPECT_EQ(f.fammisc->geometry().right(),
              classic["fammisc"].right() + 1200 - classicSize.width());
    EXPECT_FALSE(f.File1->geometry().intersects(f.Dir1->geometry()));
    EXPECT_FALSE(f.File1->geometry().intersects(f.txtextrawads->geometry()));
    // The credit line runs its course along the strip, which moved with the right edge.
    const int classicSurface = classicSize.width();
    for (int i = 0; i < 299; ++i) f.Timer1_Timer();
    EXPECT_EQ(f.Label14->x(), 2 + 1200 - classicSurface);

    // Smaller than classic is not possible; back at it, every control is where it was.
    resizeClient(f, 200, 100);
    EXPECT_EQ(f.size(), classicSize);
    EXPECT_EQ(places(f), classic);
}

TEST_F(WindowGrowthTest, ATabFirstShownInALargerWindowComesBackToItsClassicPlaces) {
    frmd2fe& atClassicSize = shown();
    atClassicSize.SSTab1->setCurrentIndex(2);
    settle();
    const QMap<QString, QRect> classic = places(atClassicSize);
    ASSERT_TRUE(classic.contains("lstfound"));

    frmd2fe& f = shown();
    resizeClient(f, 1200, 900);
    f.SSTab1->setCurrentIndex(2);
    settle();
    EXPECT_GT(f.findChild<QWidget*>("lstfound")->width(), classic["lstfound"].width());
    resizeClient(f, 200, 100);
    // The tab control sizes only the page on show; the others keep a stale size until shown.
    QMap<QString, QRect> back = places(f), expected = classic;
    for (QMap<QString, QRect>* m : {&back, &expected})
        m->removeIf([](auto entry) { return entry.key().startsWith("SSTab1_page"); });
    EXPECT_EQ(back, expected);
}

TEST_F(WindowGrowthTest, TheCommandLineRowSitsBelowTheClassicControls) {
    frmd2fe& f = shown();
    int classicBottom = 0;
    for (QWidget* w : f.surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != f.txtcmdline && w != f.btncopycmd)
            classicBottom = std::max(classicBottom, w->geometry().bottom());
    EXPECT_GT(f.txtcmdline->y(), classicBottom);
    EXPECT_GT(f.btncopycmd->x(), f.txtcmdline->geometry().right());
    EXPECT_LE(f.btncopycmd->geometry().bottom(), f.surface->height());
    EXPECT_TRUE(f.txtcmdline->isReadOnly());
}

TEST_F(WindowGrowthTest, APlaceTheUserGaveIsKeptAndComesBack) {
    writeIni("[doom2]\r\nnameofexe=/games/DOOM2.EXE\r\n");
    const QByteArray older = readFile(iniPath());
    frmd2fe& f = shown();
    const QRect opened = f.geometry();
    f.close();  // not moved: the file stays as it was
    EXPECT_EQ(readFile(iniPath()), older);
    form.reset();

    frmd2fe& g = shown();
    EXPECT_EQ(g.geometry(), opened);
    const QRect chosen(40, 30, 700, 450);
    g.setGeometry(chosen);
    settle();
    g.close();
    const QByteArray now = readFile(iniPath());
    EXPECT_TRUE(now.startsWith(older));
    EXPECT_TRUE(now.contains("[Window]\r\nleft=40\r\ntop=30\r\nwidth=700\r\nheight=450\r\n"))
        << now.toStdString();
    form.reset();

    frmd2fe& h = shown();
    EXPECT_EQ(h.geometry(), chosen);
    form.reset();

    // Stored on a larger screen than this one: the window fits the screen.
    writeIni("[Window]\r\nleft=0\r\ntop=0\r\nwidth=5000\r\nheight=4000\r\n");
    frmd2fe& big = shown();
    const QRect screen = big.screen()->availableGeometry();
    EXPECT_LE(big.width(), std::max(screen.width(), big.minimumWidth()));
    EXPECT_LE(big.height(), std::max(screen.height(), big.minimumHeight()));
    EXPECT_LT(big.width(), 5000);
}

TEST_F(WindowGrowthTest, AStoredPlaceThatMakesNoSenseGivesTheClassicWindow) {
    frmd2fe& f = shown();
    const QRect classic = f.geometry();
    form.reset();
    const char* broken[] = {
        "[Window]\r\nleft=10\r\ntop=10\r\nwidth=abc\r\nheight=700\r\n",
        "[Window]\r\nleft=10\r\ntop=10\r\nwidth=50\r\nheight=40\r\n",
        "[Window]\r\nleft=10\r\ntop=10\r\nwidth=900\r\n",
    };
    for (const char* ini : broken) {
        writeIni(ini);
        EXPECT_EQ(shown().geometry(), classic) << ini;
        form.reset();
    }
    // Off every screen: the size is kept, and the window comes back onto the screen.
    writeIni("[Window]\r\nleft=-30000\r\ntop=-30000\r\nwidth=900\r\nheight=600\r\n");
    host.area = {1600, 1000};
    frmd2fe& g = shown();
    EXPECT_EQ(g.size(), QSize(900, 600));
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(g.frameGeometry()))
        << g.frameGeometry().x() << "," << g.frameGeometry().y();
}

}  // namespace

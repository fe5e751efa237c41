#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "app/frmsplash.h"
#include "support/fake_host.h"

namespace {
class SplashTest : public ::testing::Test {
  protected:
    FakeHost host;
    int opened = 0;
    // Starts as true, so a later false proves that the callback ran and found the splash already
    // hidden.
    bool visibleWhenOpened = true;
    // Declared after the host and the counters it uses, since members are built in order of
    // declaration.
    frmSplash splash{host, [this] {
                         ++opened;
                         visibleWhenOpened = splash.isVisible();
                     }};

    // The test gives the ticks itself; the running timer's own ones would land whenever a
    // busy machine lets the event loop in.
    QSignalBlocker ownTicksOnly{splash.Timer1};

    void SetUp() override {
        splash.Form_Load();
        splash.show();
    }

    void click(QWidget* w, QPoint at) {
        // Only a press is sent, no release, so the press alone has to have the effect.
        QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, {});
        QApplication::sendEvent(w, &e);
    }
};
}  // namespace

// At 15 twips a pixel the halves come to 2310 / 15 = 154 and 2152.5 / 15 = 143.5, which is
// expected as 144.
TEST_F(SplashTest, IsCentredAndTicksEvery10ms) {
    // 7380 x 4245 twips in 800 x 570 pixels: (12000 - 7380) / 2, (8550 - 4245) / 2.
    EXPECT_EQ(splash.pos(), QPoint(154, 144));
    // The blocker silences the timer's signals but does not stop it, so its state can still be
    // checked.
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_EQ(splash.Timer1->interval(), 10);
}

TEST_F(SplashTest, OpensTheMainWindowOnTheThirtiethTick) {
    for (int i = 0; i < 29; ++i) splash.Timer1_Timer();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(splash.isVisible());
    splash.Timer1_Timer();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(visibleWhenOpened);
    EXPECT_EQ(splash.Label2->text(), "LOADING" + QString(30, '.'));
    EXPECT_FALSE(splash.Timer1->isActive());
}

TEST(SplashKeyTest, AKeyEndsItWithoutTheMainWindow) {
    const std::pair<int, QString> keys[] = {{Qt::Key_A, "a"},
                                            {Qt::Key_5, "5"},
                                            {Qt::Key_Return, "\r"},
                                            {Qt::Key_Escape, "\x1b"},
                                            {Qt::Key_Backspace, "\b"}};
    for (const auto& [key, text] : keys) {
        FakeHost host;
        bool opened = false;
        frmSplash splash(host, [&] { opened = true; });
        const QSignalBlocker ownTicksOnly(splash.Timer1);
        splash.Form_Load();
        splash.show();
        // Stops one tick short of the opening, the latest point at which a key can still prevent
        // it.
        for (int i = 0; i < 29; ++i) splash.Timer1_Timer();
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&splash, &e);
        EXPECT_FALSE(splash.isVisible()) << key;
        EXPECT_FALSE(splash.Timer1->isActive()) << key;
        EXPECT_FALSE(opened) << key;
    }
}

TEST_F(SplashTest, AModifierAloneIsNoKey) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&splash, &e);
    EXPECT_TRUE(splash.isVisible());
}

TEST_F(SplashTest, AClickOnTheBarePanelEndsItOneOnALabelDoesNot) {
    // The label comes first, as the click on the panel hides the splash.
    click(splash.Label2, QPoint(2, 2));
    EXPECT_TRUE(splash.isVisible());
    click(splash.Frame1, QPoint(4, splash.Frame1->height() - 2));
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(opened, 0);
}

namespace {
// Drawn once, the splash is kept as a picture; shown from it, it looks the same in every state
// of its "LOADING" line, and its labels keep their texts, places and fonts.
TEST(SplashPictureTest, ShownFromItsPictureItLooksAsDrawn) {
    QTemporaryDir cache;
    FakeHost host;
    frmSplash drawn(host, {}, nullptr, cache.path());
    drawn.Form_Load();
    EXPECT_FALSE(drawn.shownFromPicture());
    // The callback is empty here, so the thirtieth tick has to do without one.
    for (int i = 0; i < 30; ++i) drawn.Timer1_Timer();
    ASSERT_EQ(QDir(cache.path()).entryList({"splash-*"}, QDir::Files).size(), 1);

    frmSplash shown(host, {}, nullptr, cache.path());
    shown.Form_Load();
    ASSERT_TRUE(shown.shownFromPicture());
    // Both ends of the line's growth and two lengths between them.
    for (int dots : {0, 1, 17, 30}) {
        const QString text = "LOADING" + QString(dots, '.');
        drawn.Label2->setText(text);
        shown.Label2->setText(text);
        EXPECT_EQ(drawn.grab().toImage(), shown.grab().toImage()) << dots;
    }
    for (const auto& [a, b] : {std::pair{drawn.lblVersion, shown.lblVersion},
                               {drawn.Label3, shown.Label3},
                               {drawn.lblWarning, shown.lblWarning}}) {
        EXPECT_EQ(a->text(), b->text());
        EXPECT_EQ(a->geometry(), b->geometry()) << a->objectName().toStdString();
        EXPECT_EQ(a->font().pointSizeF(), b->font().pointSizeF());
    }
}

// The kept picture holds every state of the "LOADING" line: shown from it, the line looks as
// the label draws that text itself, whatever the number of dots; keeping the picture leaves
// the line's own text as it was.
TEST(SplashPictureTest, EveryLoadingStateLooksAsDrawn) {
    QTemporaryDir cache;
    FakeHost host;
    frmSplash drawn(host, {}, nullptr, cache.path());
    drawn.Form_Load();
    drawn.Timer1_Timer();
    drawn.Timer1_Timer();
    EXPECT_EQ(drawn.Label2->text(), "LOADING..");
    for (int i = 2; i < 30; ++i) drawn.Timer1_Timer();

    frmSplash shown(host, {}, nullptr, cache.path());
    shown.Form_Load();
    ASSERT_TRUE(shown.shownFromPicture());
    for (int dots = 0; dots <= 30; ++dots) {
        const QString text = "LOADING" + QString(dots, '.');
        drawn.Label2->setText(text);
        shown.Label2->setText(text);
        EXPECT_EQ(drawn.grab().toImage(), shown.grab().toImage()) << dots;
    }
}

// A damaged picture is not shown; the splash is drawn and kept afresh.
TEST(SplashPictureTest, DamagedPictureIsDrawnAgain) {
    QTemporaryDir cache;
    FakeHost host;
    {
        frmSplash first(host, {}, nullptr, cache.path());
        for (int i = 0; i < 30; ++i) first.Timer1_Timer();
    }
    // If no picture was kept, value(0) gives an empty path and the open below fails the test.
    const QString kept = QDir(cache.path()).entryInfoList({"splash-*"}).value(0).filePath();
    QFile damaged(kept);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(damaged.resize(damaged.size() / 2));
    damaged.close();

    // The choice between picture and drawing is made in the constructor: it is asked for here
    // before a tick or Form_Load.
    frmSplash second(host, {}, nullptr, cache.path());
    EXPECT_FALSE(second.shownFromPicture());
    for (int i = 0; i < 30; ++i) second.Timer1_Timer();
    frmSplash third(host, {}, nullptr, cache.path());
    EXPECT_TRUE(third.shownFromPicture());
}
}  // namespace

namespace {
// Drawn on the screen, the splash is kept as a picture at its second tick and then shown from
// it: in every later state it looks as the splash drawn without a picture.
TEST(SplashPictureTest, OnTheScreenItIsShownFromItsPictureOnceKept) {
    QTemporaryDir cache;
    FakeHost host;
    frmSplash drawn(host, {});
    frmSplash kept(host, {}, nullptr, cache.path());
    const QSignalBlocker drawnTicksOnly(drawn.Timer1), keptTicksOnly(kept.Timer1);
    for (frmSplash* s : {&drawn, &kept}) {
        s->Form_Load();
        s->show();
    }
    kept.Timer1_Timer();
    EXPECT_FALSE(kept.shownFromPicture());
    kept.Timer1_Timer();
    EXPECT_TRUE(kept.shownFromPicture());
    EXPECT_EQ(QDir(cache.path()).entryList({"splash-*"}, QDir::Files).size(), 1);
    drawn.Timer1_Timer();
    drawn.Timer1_Timer();
    for (int tick = 2; tick < 30; ++tick) {
        if (tick % 9 == 2) {
            EXPECT_EQ(drawn.grab().toImage(), kept.grab().toImage()) << tick;
        }
        drawn.Timer1_Timer();
        kept.Timer1_Timer();
    }
    EXPECT_EQ(kept.ticks(), 300);
}

// A tick held up by a busy thread is not lost: the ticks that fell in the meantime follow at
// once, all but the thirtieth, which comes on its own.
TEST(SplashTimerTest, TicksHeldUpFollowAtOnce) {
    FakeHost host;
    int opened = 0;
    frmSplash splash(host, [&] { ++opened; });
    splash.Form_Load();
    QThread::msleep(60);
    QElapsedTimer waited;
    waited.start();
    while (splash.ticks() == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(splash.ticks(), 60);
    EXPECT_EQ(opened, 0);
    QThread::msleep(300);
    waited.restart();
    while (splash.ticks() < 290 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(splash.ticks(), 290);
    EXPECT_EQ(opened, 0);
    waited.restart();
    while (opened == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(splash.ticks(), 300);
}
}  // namespace

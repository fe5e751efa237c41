/*
 * Tests the main window as a whole: the moving credit line, the File popup, what closing does, and
 * the names and places of its controls. Presses are sent straight to a widget, with an ignored one
 * passed on to its parent, so the popup test runs the same path as a real click. The last two
 * tests walk the frames and tab pages and judge the controls found there by rule, so a control
 * added later is checked without being listed.
 */
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "app/frmreadtxt.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "support/form_fixture.h"

namespace {
// The name given to the control, else the one assistive tools make of it (a caption).
QString accessibleName(QWidget* w) {
    // The order matters: a name set by hand wins over the caption, and a widget without an
    // accessible interface gives an empty string, which the tests then report as a missing name.
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// A press as the window system delivers it: an ignored press goes on to the parent.
void press(QWidget* w, QPoint at, Qt::MouseButton button) {
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, {});
    QApplication::sendEvent(w, &e);
}

// The controls of one container, by their classic names.
QList<QWidget*> controlsOf(QWidget* container) {
    // Only direct children with a name are taken. The parts that a control builds inside itself
    // are left out, and so are those to which Qt gives names beginning with qt_.
    QList<QWidget*> controls;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) controls << w;
    return controls;
}

// The tab pages are added by index, so a new page is covered without a change here.
QList<QWidget*> containersOf(frmd2fe& f) {
    QList<QWidget*> c = {f.fammonsters, f.Frame1, f.Frame6, f.fammisc};
    for (int i = 0; i < f.SSTab1->count(); ++i) c << f.SSTab1->widget(i);
    return c;
}

class MainWindowTest : public FormTest {};
}  // namespace

TEST_F(MainWindowTest, TheCreditLineRunsAcrossIn300Ticks) {
    frmd2fe& f = load();
    EXPECT_EQ(f.label14Left(), 9000);
    for (int i = 0; i < 299; ++i) f.Timer1_Timer();
    EXPECT_EQ(f.label14Left(), 30);
    EXPECT_EQ(f.tim, 299);
    EXPECT_EQ(f.Label14->x(), 2);
    f.Timer1_Timer();
    EXPECT_EQ(f.label14Left(), 9000);
    EXPECT_EQ(f.tim, 0);
    EXPECT_EQ(f.Label14->x(), 600);
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 100);
}

TEST_F(MainWindowTest, TheFilePopupOpensOnlyOnTheBareSurface) {
    frmd2fe& f = load();
    // Above the frames, right of the tab control: no control there.
    const QPoint bare(5000 / 15, 100 / 15);
    // The point is (333, 6) in pixels. If a control is ever placed there, this stops the test,
    // since the presses below would no longer meet the bare surface.
    ASSERT_EQ(f.surface->childAt(bare), nullptr);

    press(f.surface, bare, Qt::LeftButton);
    EXPECT_FALSE(f.mnufile->isVisible());
    // Right presses on a frame, on a label's place within a frame and on a check box may travel up
    // through the parents, but must not open the popup when they get there.
    press(f.Frame6, QPoint(4, f.Frame6->height() - 4), Qt::RightButton);
    EXPECT_FALSE(f.mnufile->isVisible());
    press(f.fammisc, f.Label1->geometry().center(), Qt::RightButton);
    EXPECT_FALSE(f.mnufile->isVisible());
    press(f.chkfast, QPoint(2, 2), Qt::RightButton);
    EXPECT_FALSE(f.mnufile->isVisible());

    press(f.surface, bare, Qt::RightButton);
    EXPECT_TRUE(f.mnufile->isVisible());
    EXPECT_TRUE(f.mnufile->actions().contains(f.mnuexit));
    f.mnufile->hide();
}

TEST_F(MainWindowTest, ExitClosesTheMainWindowAndTheViewerTheCloseBoxOnlyItself) {
    frmd2fe& f = load();
    f.show();
    f.viewer().show();
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.viewer().isVisible());

    // Shown again, because after the close only the viewer is still open and Exit has to be seen
    // closing both.
    f.show();
    f.mnuexit->trigger();
    EXPECT_FALSE(f.isVisible());
    ASSERT_NE(f.viewerIfOpen(), nullptr);  // deleted later, by the event loop
    EXPECT_FALSE(f.viewerIfOpen()->isVisible());
}

TEST_F(MainWindowTest, ReleasingTheWindowEndsTheProgram) {
    load();
    EXPECT_EQ(host.endCount, 0);
    // Destroying the window, not closing it, is what ends the program, and it does so exactly
    // once.
    form.reset();
    EXPECT_EQ(host.endCount, 1);
}

TEST_F(MainWindowTest, EveryControlHasAnAccessibleName) {
    frmd2fe& f = load();
    for (QWidget* container : containersOf(f))
        for (QWidget* w : controlsOf(container)) {
            // The About links are captioned together with their addresses.
            if (w == f.btngocorvane || w == f.btngoquillby) continue;
            // Buttons, text boxes, drop-downs and lists are what a user works with, so only these
            // must have a name; labels and frames are passed over.
            const bool usable = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
            if (usable) {
                EXPECT_FALSE(accessibleName(w).isEmpty()) << w->objectName().toStdString();
            }
        }
    const std::pair<QWidget*, const char*> named[] = {
        {f.txtskill, "Skill:"},       {f.txtwarp, "Warp:"},
        {f.txtlevel, "Level"},        {f.txtturbo, "Turbo:"},
        {f.txtexe, "EXE:"},           {f.txtnick, "Nick/Handle"},
        {f.cboconnect, "Connection"}, {f.Drive1, "Drive"},
        {f.Dir1, "Folder"},           {f.File1, "Level files"},
        {f.File2, "Text files"},      {f.fileresponse, "Response files"},
        {f.File3, "Programs"},        {f.chkfast, "Fast Monsters"},
        {f.optsw, "Shadow Warrior"},
    };
    for (const auto& [w, name] : named) EXPECT_EQ(accessibleName(w), name) << name;
    // A button is named by the caption it shows now.
    f.btnrun->setText("Run Heretic");
    EXPECT_EQ(accessibleName(f.btnrun), "Run Heretic");
}

TEST_F(MainWindowTest, CaptionsShowWholeAndNoControlsOverlap) {
    frmd2fe& f = load();
    // If the tabs want more width than the control has, Qt shows scroll arrows and some captions
    // are out of sight.
    EXPECT_LE(f.SSTab1->tabBar()->sizeHint().width(), f.SSTab1->width());
    for (QWidget* container : containersOf(f)) {
        const QList<QWidget*> controls = controlsOf(container);
        for (QWidget* w : controls) {
            const std::string name = w->objectName().toStdString();
            EXPECT_GE(w->y(), 0) << name;
            const auto* l = qobject_cast<QLabel*>(w);
            // A label that wraps may be narrower than its size hint, so only buttons and labels on
            // one line are held to it.
            if (qobject_cast<QAbstractButton*>(w) || (l && !l->wordWrap())) {
                EXPECT_LE(w->sizeHint().width(), w->width()) << name;
            }
            // right() is the last pixel inside, x + width - 1, so this lets a control stand out
            // over the edge by one pixel at most.
            EXPECT_LE(w->geometry().right(), container->width()) << name;
            // The places let rows touch by a pixel; more is a caption grown too far.
            for (QWidget* other : controls) {
                // Rectangles that don't meet give a width and height of 0. The smaller side is
                // what counts: an overlap of 80 by 1 passes, one of 5 by 5 fails. Hidden controls
                // are left out, as they cover nothing.
                const QRect both = w->geometry().intersected(other->geometry());
                if (other != w && !other->isHidden() && !w->isHidden()) {
                    EXPECT_LE(std::min(both.width(), both.height()), 1)
                        << name << " and " << other->objectName().toStdString();
                }
            }
        }
    }
}

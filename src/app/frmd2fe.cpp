#include "app/frmd2fe.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/caption_fitting.h"
#include "app/centering.h"
#include "app/classic_controls.h"
#include "app/command_line_row.h"
#include "app/font_families.h"
#include "app/frmreadtxt.h"
#include "app/saves_option/keep_saves_menu.h"
#include "app/startup.h"
#include "app/twips.h"
#include "app/window_growth.h"
#include "app/window_place.h"
#include "app/window_surface.h"
#include "app/wiring.h"
#include "games/game_table.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "platform/host.h"

using namespace classic;

namespace {
// The command line row has its own copies of this width and of the 5040 height below, so a change
// here has to be made there too.
constexpr int kClientWidth = 8985;
// One row below the classic window's 4635 twips holds the network address and port.
constexpr int kClientHeight = 5040;
// 15 twips beyond the client width of 8985, so the credit line sets out from just outside the
// window.
constexpr int kMarqueeStart = 9000;

}  // namespace

void frmd2fe::prepareFonts() {
    // Measuring a caption loads the font and its shaping.
    for (const QFont& f : {windowFont(), programBoxFont()})
        QFontMetrics(f).horizontalAdvance(QStringLiteral("Run Doom]["));
}

frmd2fe::frmd2fe(Host& h, QWidget* parent) : QMainWindow(parent), host(h), Common(h) {
    setObjectName("frmd2fe");
    setWindowTitle("Tarvolin Front End v3.5");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose);
    // The classic 8-point sans serif the places were drawn for, or the closest one at hand.
    setFont(windowFont());

    auto* windowSurface = new WindowSurface(this);
    surface = windowSurface;
    surface->setObjectName("surface");
    setCentralWidget(surface);

    buildWindowControls();
    buildMenus();
    buildCommandLineRow(*this);
    // The classic controls, the command-line row below them; larger, the lists grow.
    const QSize client = twipsRect(0, 0, kClientWidth, kClientHeight + kCommandRowHeight).size();
    surface->resize(client);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    installWindowGrowth(surface, SSTab1);
    connect(windowSurface, &WindowSurface::rightButtonPressed, this,
            [this](const QPoint& at) { mnufile->popup(at); });

    wireGameSelection(*this);
    wireOptionSwitches(*this);
    wireLevelBrowser(*this);
    wireResponseFiles(*this);
    wireMultiplayer(*this);
    wireSetup(*this);
    wireEngines(*this);
    wireDosboxSetup(*this);
    wireHelpAndAbout(*this);
    wireRecentFolders(*this);
    wireWadListOption(*this);
    wireKeepSavesOption(*this);
    wireLevelDrop(*this);
    wireMapChoice(*this);
    wirePlaySets(*this);
    wireEngineChoice(*this);
    wireCommandLineView(*this);
}

frmd2fe::~frmd2fe() {
    // The viewer is made without a parent, so Qt does not delete it along with this window.
    delete viewer_;
    // Releasing the main window ends the launcher.
    host.EndProgram();
}

bool frmd2fe::Form_Load() {
    CenterForm(*this, host);
    Timer1->start();
    if (!runStartup(*this)) return false;
    restoreWindowPlace(*this, host, state);
    return true;
}

void frmd2fe::buildWindowControls() {
    // The credit line is drawn on the window's surface, beneath every control.
    Label14 = label(surface, "Label14", "Tarvolin Front End 3.5 by the Tarvolin developers", 9000,
                    0, 2535, 255);
    Label14->lower();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmd2fe::Timer1_Timer);

    SSTab1 = placeControl<ClassicTabs>(surface, "SSTab1", 0, 0, 4215, 4980);
    const char* tabs[] = {"External Map Selection", "Multiplayer", "Setup", "About"};
    for (int i = 0; i < 4; ++i) {
        QWidget* page = i == kLevelTab ? new QWidget : new LazyTabPage([this, i] { ensureTab(i); });
        page->setObjectName(QStringLiteral("SSTab1_page%1").arg(i));
        SSTab1->addTab(page, tabs[i]);
    }
    buildLevelView(levelView, SSTab1->widget(kLevelTab));
    static_cast<ClassicTabs*>(SSTab1)->fitTabsInOneRow();
    fitPageBelowTabs(SSTab1->widget(kLevelTab));
    fitCaptions(SSTab1->widget(kLevelTab));
    SSTab1->setCurrentIndex(0);

    fammonsters = placeControl<QGroupBox>(surface, "fammonsters", 4320, 240, 2175, 1455,
                                          QStringLiteral("Game Options"));
    menuColoured(fammonsters);
    buildGameOptions(gameFrame, fammonsters);

    Frame1 = placeControl<QGroupBox>(surface, "Frame1", 4320, 1800, 2175, 1455,
                                     QStringLiteral("Response Files"));
    fileresponse = placeControl<FileList>(Frame1, "fileresponse", 120, 240, 1935, 1065);
    fileresponse->setPattern("*.res");
    fileresponse->setAccessibleName("Response files");

    Frame6 =
        placeControl<QGroupBox>(surface, "Frame6", 4320, 3240, 2175, 1335, QStringLiteral("Game"));
    menuColoured(Frame6);
    buildGameFrame(gameFrame, Frame6, this);

    fammisc = placeControl<QGroupBox>(surface, "fammisc", 6600, 240, 2295, 3375,
                                      QStringLiteral("Other Options"));
    menuColoured(fammisc);
    buildOtherOptions(gameFrame, fammisc);

    btnrun = button(surface, "btnrun", "Run Doom][", 6600, 3720, 2295, 375);
    btnrunbuild = button(surface, "btnrunbuild", "Run Duke3d", 6600, 4200, 2295, 375);
    for (QWidget* frame : {fammonsters, Frame1, Frame6, fammisc}) fitCaptions(frame);
    // The credit line moves across the whole window; it is as long as its text.
    Label14->resize(std::max(Label14->width(), Label14->sizeHint().width()), Label14->height());
}

// Places on a tab page count from the tab control's top edge, tab strip included; a Qt page
// starts below the strip. When the strip is taller than the classic one, the controls move up
// only as far as keeps the topmost of them whole. The level tab is built first and sets the
// shift for every page: its controls start highest.
void frmd2fe::fitPageBelowTabs(QWidget* page) {
    // Direct children only: a nested control moves along with its parent and would otherwise be
    // shifted twice.
    const QList<QWidget*> controls = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (page == SSTab1->widget(kLevelTab)) {
        pageShift_ = SSTab1->tabBar()->sizeHint().height();
        // With a strip 30 pixels high and the topmost control at 24, the shift becomes 24: that
        // control lands at 0 and one at 48 lands at 24. On the other tabs the first controls start
        // at 420 or 480 twips against 360 here, so the same shift keeps them on the page.
        for (const QWidget* w : controls) pageShift_ = std::min(pageShift_, w->y());
    }
    for (QWidget* w : controls) w->move(w->x(), w->y() - pageShift_);
}

// Builds a page once, however often it is asked for; later calls return at the first test.
void frmd2fe::ensureTab(int index) {
    if (built_[index] || !SSTab1) return;
    // Set before the building starts, so a request for the same tab made meanwhile does not build
    // it twice.
    built_[index] = true;
    QWidget* page = SSTab1->widget(index);
    buildTab(index, page);
    // Moves the controls that exist at this moment, so it has to follow buildTab; one added later
    // would miss the shift.
    fitPageBelowTabs(page);
    fitCaptions(page);
    // The queue is taken out of the member first, so an action can call whenTabBuilt without
    // changing the list being walked. Such a call runs its action at once, because built_ is
    // already true.
    const std::vector<std::function<void()>> waiting = std::move(whenBuilt_[index]);
    for (const auto& action : waiting) action();
}

void frmd2fe::buildTab(int index, QWidget* page) {
    switch (index) {
        case kLevelTab:
            return buildLevelView(levelView, page);
        case kMultiplayerTab:
            return buildMultiplayerView(multiplayerView, page);
        case kSetupTab:
            return buildSetupView(setupView, page);
        case kAboutTab:
            return buildAboutView(aboutView, page);
    }
}

// Runs the action once: now if the page exists, otherwise at the end of ensureTab. Code that
// touches a later tab's controls goes through here, as their pointers are not set up before that.
void frmd2fe::whenTabBuilt(int index, std::function<void()> action) {
    if (built_[index])
        action();
    else
        whenBuilt_[index].push_back(std::move(action));
}

void frmd2fe::buildMenus() {
    mnufile = menuBar()->addMenu("&File");
    mnufile->setObjectName("mnufile");
    // Kept in a member because the command line row inserts its own action before this one.
    mnuexit = mnufile->addAction("E&xit");
    mnuexit->setObjectName("mnuexit");
    connect(mnuexit, &QAction::triggered, this, &frmd2fe::mnuexit_Click);

    mnuoptions = menuBar()->addMenu("&Options");
    mnuoptions->setObjectName("mnuoptions");
    mnurefresh = mnuoptions->addAction("Refresh Wad List");
    mnurefresh->setObjectName("mnurefresh");
    mnuleveldir = mnuoptions->addAction("Make Default Level Directory");
    mnuleveldir->setObjectName("mnuleveldir");
    mnuemptypacks = mnuoptions->addAction("Empty Level Pack Cache");
    mnuemptypacks->setObjectName("mnuemptypacks");

    mnuhelp = menuBar()->addMenu("&Help");
    mnuhelp->setObjectName("mnuhelp");
    mnumanual = mnuhelp->addAction("Manual");
    mnumanual->setObjectName("mnumanual");
    mnumanual->setShortcut(QKeySequence(Qt::Key_F1));
    // The text viewer is a window of its own; with the default context F1 would work only while
    // the main window is active.
    mnumanual->setShortcutContext(Qt::ApplicationShortcut);
}

void frmd2fe::Timer1_Timer() {
    label14Left_ -= 30;
    ++tim;
    if (tim >= 300) {
        label14Left_ = kMarqueeStart;
        tim = 0;
    }
    // In a larger window the credit line runs the same course along the right edge.
    Label14->move(twipsRect(label14Left_, 0, 0, 0).topLeft() + QPoint(extraWidth(surface), 0));
}

// By name among the few buttons it can be, not by a search of the whole window.
QRadioButton* frmd2fe::gameOption(const GameProfile& game) const {
    return ::gameOption(gameFrame, game);
}

QPushButton* frmd2fe::runButton(const GameProfile& game) const {
    for (QPushButton* b : {btnrun, btnrunbuild})
        if (b->objectName() == QLatin1String(game.runButton)) return b;
    // Null when the game names neither of the two buttons.
    return nullptr;
}

frmreadtxt& frmd2fe::viewer() {
    // A closed viewer is gone; the next file shown gets a new one, placed afresh. One that
    // was closed but not yet deleted goes now.
    if (viewer_ && !viewer_->isVisible()) delete viewer_;
    // Relies on viewer_ turning null when the viewer is deleted, whether just above or by its own
    // closing.
    if (!viewer_) {
        viewer_ = new frmreadtxt;
        // Closing the viewer deletes it, so its contents and place do not carry over to the next
        // file shown.
        viewer_->setAttribute(Qt::WA_DeleteOnClose);
        CenterForm(*viewer_, host);
    }
    return *viewer_;
}

void frmd2fe::mnuexit_Click() {
    close();
    // The viewer has no parent, so closing the main window leaves it open and it is closed
    // separately. This reads a member after close(), so closing must not delete the window on the
    // spot.
    if (viewer_) viewer_->close();
}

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
#include "app/command_line_row.h"
#include "app/font_families.h"
#include "app/frmreadtxt.h"
#include "app/one_line_box.h"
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

namespace {
constexpr int kClientWidth = 8985;
// One row below the classic window's 4635 twips holds the network address and port.
constexpr int kClientHeight = 5040;
constexpr int kMarqueeStart = 9000;

// The frames that take the menu bar's colour, with black text.
void menuColoured(QGroupBox* frame) {
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, frame->palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(p);
    frame->setAutoFillBackground(true);
}

// Captioned controls (check boxes, option buttons, buttons) are named by their caption for
// assistive tools, which follows a caption changed later (the run buttons); the fields get the
// text of the label beside them, and that label names them as its buddy.
QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h) {
    auto* lbl = placeControl<QLabel>(parent, name, l, t, w, h, text);
    return lbl;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                 int h) {
    return placeControl<QCheckBox>(parent, name, l, t, w, h, text);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                    int h) {
    return placeControl<QPushButton>(parent, name, l, t, w, h, text);
}

QLineEdit* textBox(QWidget* parent, const char* name, const QString& text, const QString& access,
                   int l, int t, int w, int h) {
    auto* box = placeControl<QLineEdit>(parent, name, l, t, w, h, text);
    box->setAccessibleName(access);
    keepOnOneLine(box);
    return box;
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, const QString& access,
                 int l, int t, int w, int h) {
    auto* c = placeControl<QComboBox>(parent, name, l, t, w, h);
    c->setEditable(true);
    keepOnOneLine(c);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    c->setAccessibleName(access);
    return c;
}

// Black text on a white field, as the option boxes are drawn.
void whiteField(QLineEdit* box) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
}

void greyLabel(QLabel* lbl) {
    QPalette p = lbl->palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    lbl->setPalette(p);
    lbl->setAutoFillBackground(true);
}

QFont windowFont() { return classicFont("MS Sans Serif", QFont::SansSerif, 8.25); }
QFont programBoxFont() { return classicFont("MS Serif", QFont::Serif, 6.75); }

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
    installWindowGrowth(*this);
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
    wireLevelDrop(*this);
    wireMapChoice(*this);
    wireCommandLineView(*this);
}

frmd2fe::~frmd2fe() {
    delete viewer_;
    // Releasing the main window ends the launcher.
    host.EndProgram();
}

bool frmd2fe::Form_Load() {
    CenterForm(*this, host);
    Timer1->start();
    if (!runStartup(*this)) return false;
    restoreWindowPlace(*this);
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
    buildLevelTab(SSTab1->widget(kLevelTab));
    static_cast<ClassicTabs*>(SSTab1)->fitTabsInOneRow();
    fitPageBelowTabs(SSTab1->widget(kLevelTab));
    fitCaptions(SSTab1->widget(kLevelTab));
    SSTab1->setCurrentIndex(0);

    fammonsters = placeControl<QGroupBox>(surface, "fammonsters", 4320, 240, 2175, 1455,
                                          QStringLiteral("Game Options"));
    menuColoured(fammonsters);
    buildGameOptions();

    Frame1 = placeControl<QGroupBox>(surface, "Frame1", 4320, 1800, 2175, 1455,
                                     QStringLiteral("Response Files"));
    fileresponse = placeControl<FileList>(Frame1, "fileresponse", 120, 240, 1935, 1065);
    fileresponse->setPattern("*.res");
    fileresponse->setAccessibleName("Response files");

    Frame6 =
        placeControl<QGroupBox>(surface, "Frame6", 4320, 3240, 2175, 1335, QStringLiteral("Game"));
    menuColoured(Frame6);
    buildGameFrame();

    fammisc = placeControl<QGroupBox>(surface, "fammisc", 6600, 240, 2295, 3375,
                                      QStringLiteral("Other Options"));
    menuColoured(fammisc);
    buildOtherOptions();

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
    const QList<QWidget*> controls = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (page == SSTab1->widget(kLevelTab)) {
        pageShift_ = SSTab1->tabBar()->sizeHint().height();
        for (const QWidget* w : controls) pageShift_ = std::min(pageShift_, w->y());
    }
    for (QWidget* w : controls) w->move(w->x(), w->y() - pageShift_);
}

void frmd2fe::ensureTab(int index) {
    if (built_[index] || !SSTab1) return;
    built_[index] = true;
    QWidget* page = SSTab1->widget(index);
    buildTab(index, page);
    fitPageBelowTabs(page);
    fitCaptions(page);
    const std::vector<std::function<void()>> waiting = std::move(whenBuilt_[index]);
    for (const auto& action : waiting) action();
}

void frmd2fe::buildTab(int index, QWidget* page) {
    switch (index) {
        case kLevelTab:
            return buildLevelTab(page);
        case kMultiplayerTab:
            return buildMultiplayerTab(page);
        case kSetupTab:
            return buildSetupTab(page);
        case kAboutTab:
            return buildAboutTab(page);
    }
}

void frmd2fe::whenTabBuilt(int index, std::function<void()> action) {
    if (built_[index])
        action();
    else
        whenBuilt_[index].push_back(std::move(action));
}

void frmd2fe::buildGameOptions() {
    chknomonsters = check(fammonsters, "chknomonsters", "Nomonsters", 120, 240, 1215, 255);
    chkfast = check(fammonsters, "chkfast", "Fast Monsters", 120, 480, 1335, 255);
    chkrespawn = check(fammonsters, "chkrespawn", "Respawn", 120, 720, 975, 255);
    Label9 = label(fammonsters, "Label9", "Skill:", 120, 1120, 375, 255);
    txtskill = textBox(fammonsters, "txtskill", "1", "Skill:", 600, 1080, 375, 285);
    Label9->setBuddy(txtskill);
}

void frmd2fe::buildGameFrame() {
    gameButtons = new QButtonGroup(this);
    gameButtons->setObjectName("gameButtons");
    auto opt = [this](const char* name, const char* caption, int l, int t, int w) {
        auto* b = placeControl<QRadioButton>(Frame6, name, l, t, w, 255, QString(caption));
        gameButtons->addButton(b);
        return b;
    };
    optdoom = opt("optdoom", "Doom", 120, 240, 735);
    optdoom2 = opt("optdoom2", "Doom2", 120, 480, 855);
    opthexen = opt("opthexen", "Hexen", 120, 720, 855);
    optsw = opt("optsw", "Shadow Warrior", 120, 960, 1440);
    optduke = opt("optduke", "Duke3D", 1080, 240, 975);
    optblood = opt("optblood", "Blood", 1080, 480, 735);
    optheretic = opt("optheretic", "Heretic", 1080, 720, 855);
}

void frmd2fe::buildOtherOptions() {
    Label1 = label(fammisc, "Label1", "Warp:", 120, 240, 495, 255);
    greyLabel(Label1);
    txtwarp = textBox(fammisc, "txtwarp", "1", "Warp:", 720, 240, 300, 285);
    Label1->setBuddy(txtwarp);
    whiteField(txtwarp);
    txtlevel = textBox(fammisc, "txtlevel", "", "Level", 1200, 240, 345, 285);
    whiteField(txtlevel);
    Label2 = label(fammisc, "Label2", "Turbo:", 120, 650, 495, 255);
    greyLabel(Label2);
    txtturbo = textBox(fammisc, "txtturbo", "100", "Turbo:", 720, 600, 495, 285);
    Label2->setBuddy(txtturbo);
    whiteField(txtturbo);
    chkusegrp = check(fammisc, "chkusegrp", "Use external GRP", 120, 960, 1815, 255);
    chkusecon = check(fammisc, "chkusecon", "Use external CON", 120, 1200, 1575, 255);
    chksound = check(fammisc, "chksound", "16-Bit Sound", 120, 1440, 1335, 255);
    chksound->setChecked(true);
    chkload = check(fammisc, "chkload", "Load Savegame", 120, 1680, 1575, 255);
    chkpdemo = check(fammisc, "chkpdemo", "Play Demo", 120, 1920, 1455, 255);
    chkrdemo = check(fammisc, "chkrdemo", "Record Demo", 120, 2160, 1335, 255);
    chkextraparm = check(fammisc, "chkextraparm", "Extra Parms", 120, 2400, 1215, 255);
    Label13 = label(fammisc, "Label13", "EXE:", 120, 2760, 375, 255);
    txtexe = textBox(fammisc, "txtexe", "", "EXE:", 120, 3000, 2055, 285);
    Label13->setBuddy(txtexe);
    txtexe->setFont(programBoxFont());
}

void frmd2fe::buildLevelTab(QWidget* page) {
    Drive1 = placeControl<DriveList>(page, "Drive1", 120, 360, 1935, 315);
    Drive1->setAccessibleName("Drive");
    Dir1 = placeControl<DirList>(page, "Dir1", 120, 720, 1935, 2340);
    Dir1->setAccessibleName("Folder");
    File2 = placeControl<FileList>(page, "File2", 120, 3120, 1935, 1260);
    File2->setPattern("*.txt");
    File2->setAccessibleName("Text files");
    File1 = placeControl<FileList>(page, "File1", 2160, 360, 1935, 3405);
    // The classic patterns, then level packs and patches; all in one name order.
    File1->setPattern("*.wad;*.map;*.game;*.zip;*.pk3;*.7z;*.rar;*.deh;*.bex");
    File1->setSelectionMode(QAbstractItemView::MultiSelection);
    File1->setAccessibleName("Level files");
    Label12 = label(page, "Label12", "More External Levels:", 2160, 3840, 1815, 255);
    txtextrawads =
        textBox(page, "txtextrawads", "", "More External Levels:", 2160, 4080, 1935, 285);
    Label12->setBuddy(txtextrawads);
}

void frmd2fe::buildMultiplayerTab(QWidget* page) {
    const QFont bold = classicFont("Arial", QFont::AnyStyle, 8.25, true);
    auto caption = [&](const char* name, const char* text, int top) {
        QLabel* l = label(page, name, text, 120, top, 1215, 255);
        l->setFont(bold);
        return l;
    };
    Label3 = caption("Label3", "Name", 420);
    cboname = combo(page, "cboname", {}, "Name", 1440, 420, 2415, 315);
    Label4 = caption("Label4", "Nick/Handle", 780);
    txtnick = textBox(page, "txtnick", "", "Nick/Handle", 1440, 780, 2415, 285);
    whiteField(txtnick);
    Label6 = caption("Label6", "Connection", 1140);
    cboconnect = combo(page, "cboconnect", {"IPX", "Already", "Answer", "Dial", "Internet"},
                       "Connection", 1440, 1140, 2415, 315);
    Label10 = caption("Label10", "Nodes", 1500);
    cbonodes = combo(page, "cbonodes", {"1", "2", "3", "4", "5", "6", "7", "8"}, "Nodes", 1440,
                     1500, 2415, 315);
    Label11 = caption("Label11", "COM Port", 1860);
    cbocom = combo(page, "cbocom", {"1", "2", "3", "4"}, "COM Port", 1440, 1860, 2415, 315);
    Label8 = caption("Label8", "Phone Number", 2220);
    txtphone = textBox(page, "txtphone", "", "Phone Number", 1440, 2220, 2415, 285);
    whiteField(txtphone);
    Label7 = caption("Label7", "Play", 2580);
    cboplaytype = combo(page, "cboplaytype", {"Deathmatch", "Co-Op", "Altdeath"}, "Play", 1440,
                        2580, 2415, 315);
    Label15 = caption("Label15", "Address:", 4560);
    // The row reaches the buttons' right edge: an IPv4 address and a port of five digits show
    // whole.
    txtaddress = textBox(page, "txtaddress", "", "Address:", 1440, 4560, 1500, 285);
    whiteField(txtaddress);
    txtaddress->setPlaceholderText("empty: host");
    Label16 = label(page, "Label16", "Port:", 2970, 4560, 435, 255);
    Label16->setFont(bold);
    txtport = textBox(page, "txtport", "2342", "Port:", 3420, 4560, 675, 285);
    whiteField(txtport);
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {Label3, cboname},     {Label4, txtnick},     {Label6, cboconnect},
        {Label10, cbonodes},   {Label11, cbocom},     {Label8, txtphone},
        {Label7, cboplaytype}, {Label15, txtaddress}, {Label16, txtport}};
    for (const auto& [lbl, field] : buddies) lbl->setBuddy(field);
    btnsavem = button(page, "btnsavem", "Save Deathmatch Database", 120, 3120, 3975, 375);
    btnplay = button(page, "btnplay", "Run Doom Multiplayer", 120, 3600, 3975, 375);
    btnplay->setFont(bold);
    btnbuildmulti = button(page, "btnbuildmulti", "Run Duke3d Multiplayer", 120, 4080, 3975, 375);
    btnbuildmulti->setFont(bold);
}

void frmd2fe::buildSetupTab(QWidget* page) {
    Drive2 = placeControl<DriveList>(page, "Drive2", 120, 420, 1935, 315);
    Drive2->setAccessibleName("Drive");
    Dir2 = placeControl<DirList>(page, "Dir2", 120, 780, 1935, 1665);
    Dir2->setAccessibleName("Folder");
    File3 = placeControl<FileList>(page, "File3", 120, 2520, 1935, 1845);
    File3->setPattern("*.exe");
#ifndef Q_OS_WIN
    File3->setListExecutables(true);
#endif
    File3->setAccessibleName("Programs");
    btnsave = button(page, "btnsave", "Save Current Game", 2160, 540, 1935, 375);
    btnmapdir = button(page, "btnmapdir", "Save Default Map Dir", 2160, 1020, 1935, 375);
    btnclearsettings = button(page, "btnclearsettings", "Clear Settings", 2160, 1500, 1935, 375);
    btnsaveresponse = button(page, "btnsaveresponse", "Save default.res", 2160, 2040, 1935, 375);
    txtresname =
        textBox(page, "txtresname", "default.res", "Response file name", 2160, 2520, 1935, 285);
    btnfindwads = button(page, "btnfindwads", "Find Wads", 2160, 3240, 1935, 375);
    btnfindwads->hide();
    txtfindwads = textBox(page, "txtfindwads", "Text1", "Level list", 2160, 3720, 1935, 285);
    txtfindwads->hide();
    // What was found fills the right column below the classic buttons: three lines of two
    // rows each (the program, then its data file) show whole in the narrow column.
    Label17 = label(page, "Label17", "Found on this computer:", 2130, 2880, 1965, 255);
    lstfound = placeControl<QListWidget>(page, "lstfound", 2160, 3120, 1935, 1230);
    lstfound->setAccessibleName("Found on this computer:");
    lstfound->setWordWrap(true);
    lstfound->setTextElideMode(Qt::ElideMiddle);
    Label17->setBuddy(lstfound);
    // Below both columns, two rows across the tab: the data file, a path, gets the whole width;
    // then where DOS games are run, the DOSBox program (empty: looked for on PATH) and whether
    // the user's own DOSBox settings are used.
    Label18 = label(page, "Label18", "Data file:", 120, 4425, 705, 255);
    txtiwad = textBox(page, "txtiwad", "", "Data file:", 840, 4380, 2940, 285);
    Label18->setBuddy(txtiwad);
    // A browse button, as small as its three dots.
    btniwad = placeControl<QToolButton>(page, "btniwad", 3795, 4380, 300, 285);
    btniwad->setText("...");
    btniwad->setAccessibleName("Choose the data file");
    Label19 = label(page, "Label19", "DOSBox:", 120, 4710, 705, 255);
    txtdosbox = textBox(page, "txtdosbox", "", "DOSBox:", 840, 4665, 795, 285);
    txtdosbox->setPlaceholderText("on PATH");
    Label19->setBuddy(txtdosbox);
    btndosbox = button(page, "btndosbox", "...", 1680, 4665, 375, 285);
    chkdosboxconf = check(page, "chkdosboxconf", "My DOSBox settings", 2100, 4680, 2040, 255);
    chkdosboxconf->setAccessibleName("Use my DOSBox settings");
    btndosbox->setAccessibleName("Browse for DOSBox");
}

void frmd2fe::buildAboutTab(QWidget* page) {
    Label5 = label(page, "Label5",
                   "Tarvolin Front End 3.5\n\n"
                   "A launcher for Doom, Doom2, Heretic, Hexen, Duke3D, Blood and Shadow "
                   "Warrior: pick a game, pick your levels and options, and press its run "
                   "button. Network games start from the Multiplayer tab.\n\n"
                   "Written by the Tarvolin developers. The manual (F1) tells the rest.",
                   120, 480, 3975, 2655);
    Label5->setFont(classicFont("Arial", QFont::AnyStyle, 8.25));
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btngocorvane = button(page, "btngocorvane", "", 120, 3240, 3975, 375);
    btngoquillby = button(page, "btngoquillby", "", 120, 3720, 3975, 375);
}

void frmd2fe::buildMenus() {
    mnufile = menuBar()->addMenu("&File");
    mnufile->setObjectName("mnufile");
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
    mnumanual->setShortcutContext(Qt::ApplicationShortcut);
}

void frmd2fe::Timer1_Timer() {
    label14Left_ -= 30;
    ++state.tim;
    if (state.tim >= 300) {
        label14Left_ = kMarqueeStart;
        state.tim = 0;
    }
    // In a larger window the credit line runs the same course along the right edge.
    Label14->move(twipsRect(label14Left_, 0, 0, 0).topLeft() + QPoint(extraWidth(*this), 0));
}

// By name among the few buttons it can be, not by a search of the whole window.
QRadioButton* frmd2fe::gameOption(const GameProfile& game) const {
    for (QAbstractButton* b : gameButtons->buttons())
        if (b->objectName() == QLatin1String(game.option)) return static_cast<QRadioButton*>(b);
    return nullptr;
}

QPushButton* frmd2fe::runButton(const GameProfile& game) const {
    for (QPushButton* b : {btnrun, btnrunbuild})
        if (b->objectName() == QLatin1String(game.runButton)) return b;
    return nullptr;
}

frmreadtxt& frmd2fe::viewer() {
    // A closed viewer is gone; the next file shown gets a new one, placed afresh. One that
    // was closed but not yet deleted goes now.
    if (viewer_ && !viewer_->isVisible()) delete viewer_;
    if (!viewer_) {
        viewer_ = new frmreadtxt;
        viewer_->setAttribute(Qt::WA_DeleteOnClose);
        CenterForm(*viewer_, host);
    }
    return *viewer_;
}

void frmd2fe::mnuexit_Click() {
    close();
    if (viewer_) viewer_->close();
}

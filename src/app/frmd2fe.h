#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

#include "app/about/about_view.h"
#include "app/command_line_row.h"
#include "app/engine_choice/engine_choice_view.h"
#include "app/frmreadtxt.h"
#include "app/game_frame/game_frame_view.h"
#include "app/level_tab/level_view.h"
#include "app/multiplayer_tab/multiplayer_view.h"
#include "app/play_sets/play_sets_view.h"
#include "app/setup_tab/setup_view.h"
#include "app/window_links.h"
#include "launch/run_window.h"
#include "platform/common_dialog.h"
#include "shared/launcher_state.h"
#include "shared/on_tab.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolButton;
class DirList;
class DriveList;
class EngineSearch;
class FileList;
class Host;
class FoundListView;
class MapChooser;
struct GameProfile;

// The launcher's main window: the shell that holds the views of its parts, gives each control
// its classic name (member name and object name), and wires their events to the parts' handlers.
//
// Each part of the window is a view (app/level_tab/, game_frame/, multiplayer_tab/, setup_tab/,
// about/): a struct of its controls made by its own builder. The window keeps every control's
// classic name as a reference into its view, so form.txtwarp and gameFrame.txtwarp are one.
// A control added to a part goes into its view and its builder, with its name here beside
// the others.
//
// The tabs "Multiplayer", "Setup" and "About" are built when they are first shown, which
// keeps their cost out of the start-up. Their controls' names are of type OnTab<T>, reading
// the view's member: using one anywhere (form.cboname->..., passing it as a T*) builds its tab
// first, and so does multiplayerTab(), setupTab() or aboutTab() for the whole view handed to a
// handler. Connecting a control's events, or anything else that should wait for the tab, goes
// into whenTabBuilt(tab, ...): wiring that touched the control at once would build the tab at
// start. ensureTab(tab) builds a whole tab on purpose. A tab's controls must not start
// above the level tab's topmost control (see fitPageBelowTabs).
//
// The runs read nothing of the window: the window's handlers read the controls into structs
// (app/run_readers.h) and hand them on with the state, the host and the window itself, as the
// RunWindow that carries out what a run does to the window.
class frmd2fe : public QMainWindow, public TabBuilder, public RunWindow, public WindowLinks {
    Q_OBJECT
  public:
    static constexpr int kLevelTab = 0;
    static constexpr int kMultiplayerTab = 1;
    static constexpr int kSetupTab = 2;
    static constexpr int kAboutTab = 3;

    explicit frmd2fe(Host& host, QWidget* parent = nullptr);
    ~frmd2fe() override;

    // The load step: places the window and runs the start-up sequence. Returns false when the
    // launcher handed its argument to the default game and ended.
    bool Form_Load();

    // Loads the fonts the window is drawn with, so that the program can do it while the splash
    // stands rather than when the window opens.
    static void prepareFonts();

    // Builds the tab's controls unless they are built; then runs what waited for them.
    void ensureTab(int index) override;
    // Runs the action once the tab is built: at once when it is.
    void whenTabBuilt(int index, std::function<void()> action);
    bool tabBuilt(int index) const { return built_[index]; }

    // The game's option button and the run button it shows.
    QRadioButton* gameOption(const GameProfile& game) const;
    QPushButton* runButton(const GameProfile& game) const;

    // One tick of the credit-line marquee; tim counts the ticks since the line last restarted.
    void Timer1_Timer();
    int tim = 0;
    int label14Left() const { return label14Left_; }

    // What a run does to the window (frmd2fe_runs.cpp). Minimising: showing the window again
    // does not restore it.
    void minimize() override;
    QString holdWadList(const QString& wadList) override;
    void untick(OneShotBox box) override;
    void refreshLevelList() override;
    void recentFoldersChanged() override;
    void showActive() override;
    bool confirmMaps() override;
    // Where one part of the window acts on another (tab_links.cpp): the parts never include
    // each other, they ask the window (app/window_links.h).
    void chooseGame(const GameProfile& game) override;
    void offerSetup() override;
    void showDataFile(const QString& shown) override;
    void fitToGame(const GameProfile& game, const QString& levelFolder) override;
    bool showLevelFolder(const QString& folder) override;
    frmreadtxt& viewer() override;
    // The runs (window_runs.cpp): the controls read into their structs (app/run_readers.h),
    // then the run given the window's state, its host and the window for what the run does.
    void run(WindowRun which) override;
    bool showsMultiplayerTab() const override;
    RunSelection shownSelection() const override;
    NetworkRun shownNetworkRun() const override;
    std::optional<NetworkSetRun> shownNetworkSet(const NetworkRun& window) const override;
    QString gameCaption(const GameProfile& game) const override;
    // A tab's view with its controls built first, as using one of their names builds them.
    MultiplayerView& multiplayerTab() const;
    SetupView& setupTab() const;
    AboutView& aboutTab() const;
    void offerFoundPrograms();
    // The search for engines that the Setup tab's found list shows; and a line of it set up for
    // the chosen game as "Save Current Game" sets it up (false when that failed and was told).
    EngineSearch& engineSearch();
    bool setUpGameWith(const QString& program, const QString& dataFile);

    frmreadtxt* viewerIfOpen() const { return viewer_.data(); }

    Host& host;
    LauncherState state;
    CommonDialog Common;

    QWidget* surface;
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* fammonsters;
    QGroupBox* Frame1;
    QGroupBox* Frame6;
    QGroupBox* fammisc;
    QPushButton* btnrun;
    QPushButton* btnrunbuild;
    QLabel* Label14;
    QTimer* Timer1;

    GameFrameView gameFrame;
    // "Game Options"
    QCheckBox*& chknomonsters = gameFrame.chknomonsters;
    QCheckBox*& chkfast = gameFrame.chkfast;
    QCheckBox*& chkrespawn = gameFrame.chkrespawn;
    QLabel*& Label9 = gameFrame.Label9;
    QLineEdit*& txtskill = gameFrame.txtskill;

    // "Response Files"
    FileList* fileresponse;

    // "Game"
    QButtonGroup*& gameButtons = gameFrame.gameButtons;
    QRadioButton*& optdoom = gameFrame.optdoom;
    QRadioButton*& optdoom2 = gameFrame.optdoom2;
    QRadioButton*& opthexen = gameFrame.opthexen;
    QRadioButton*& optsw = gameFrame.optsw;
    QRadioButton*& optduke = gameFrame.optduke;
    QRadioButton*& optblood = gameFrame.optblood;
    QRadioButton*& optheretic = gameFrame.optheretic;

    // "Other Options"
    QLabel*& Label1 = gameFrame.Label1;
    QLineEdit*& txtwarp = gameFrame.txtwarp;
    QLineEdit*& txtlevel = gameFrame.txtlevel;
    QLabel*& Label2 = gameFrame.Label2;
    QLineEdit*& txtturbo = gameFrame.txtturbo;
    QCheckBox*& chkusegrp = gameFrame.chkusegrp;
    QCheckBox*& chkusecon = gameFrame.chkusecon;
    QCheckBox*& chksound = gameFrame.chksound;
    QCheckBox*& chkload = gameFrame.chkload;
    QCheckBox*& chkpdemo = gameFrame.chkpdemo;
    QCheckBox*& chkrdemo = gameFrame.chkrdemo;
    QCheckBox*& chkextraparm = gameFrame.chkextraparm;
    QLabel*& Label13 = gameFrame.Label13;
    QLineEdit*& txtexe = gameFrame.txtexe;

    LevelView levelView;
    // Tab 0, "External Map Selection"
    DriveList*& Drive1 = levelView.Drive1;
    DirList*& Dir1 = levelView.Dir1;
    FileList*& File2 = levelView.File2;
    FileList*& File1 = levelView.File1;
    QLabel*& Label12 = levelView.Label12;
    QLineEdit*& txtextrawads = levelView.txtextrawads;

    // Tab 1, "Multiplayer"
    MultiplayerView multiplayerView;
    OnTab<QLabel> Label3{*this, kMultiplayerTab, multiplayerView.Label3};
    OnTab<QComboBox> cboname{*this, kMultiplayerTab, multiplayerView.cboname};
    OnTab<QLabel> Label4{*this, kMultiplayerTab, multiplayerView.Label4};
    OnTab<QLineEdit> txtnick{*this, kMultiplayerTab, multiplayerView.txtnick};
    OnTab<QLabel> Label6{*this, kMultiplayerTab, multiplayerView.Label6};
    OnTab<QComboBox> cboconnect{*this, kMultiplayerTab, multiplayerView.cboconnect};
    OnTab<QLabel> Label10{*this, kMultiplayerTab, multiplayerView.Label10};
    OnTab<QComboBox> cbonodes{*this, kMultiplayerTab, multiplayerView.cbonodes};
    OnTab<QLabel> Label11{*this, kMultiplayerTab, multiplayerView.Label11};
    OnTab<QComboBox> cbocom{*this, kMultiplayerTab, multiplayerView.cbocom};
    OnTab<QLabel> Label8{*this, kMultiplayerTab, multiplayerView.Label8};
    OnTab<QLineEdit> txtphone{*this, kMultiplayerTab, multiplayerView.txtphone};
    OnTab<QLabel> Label7{*this, kMultiplayerTab, multiplayerView.Label7};
    OnTab<QComboBox> cboplaytype{*this, kMultiplayerTab, multiplayerView.cboplaytype};
    // Where a network game through DOSBox or a native engine's internet game meets.
    OnTab<QLabel> Label15{*this, kMultiplayerTab, multiplayerView.Label15};
    OnTab<QLineEdit> txtaddress{*this, kMultiplayerTab, multiplayerView.txtaddress};
    OnTab<QLabel> Label16{*this, kMultiplayerTab, multiplayerView.Label16};
    OnTab<QLineEdit> txtport{*this, kMultiplayerTab, multiplayerView.txtport};
    OnTab<QPushButton> btnsavem{*this, kMultiplayerTab, multiplayerView.btnsavem};
    OnTab<QPushButton> btnplay{*this, kMultiplayerTab, multiplayerView.btnplay};
    OnTab<QPushButton> btnbuildmulti{*this, kMultiplayerTab, multiplayerView.btnbuildmulti};

    // Tab 2, "Setup"
    SetupView setupView;
    OnTab<DriveList> Drive2{*this, kSetupTab, setupView.Drive2};
    OnTab<DirList> Dir2{*this, kSetupTab, setupView.Dir2};
    OnTab<FileList> File3{*this, kSetupTab, setupView.File3};
    OnTab<QPushButton> btnsave{*this, kSetupTab, setupView.btnsave};
    OnTab<QPushButton> btnmapdir{*this, kSetupTab, setupView.btnmapdir};
    OnTab<QPushButton> btnclearsettings{*this, kSetupTab, setupView.btnclearsettings};
    OnTab<QPushButton> btnsaveresponse{*this, kSetupTab, setupView.btnsaveresponse};
    OnTab<QLineEdit> txtresname{*this, kSetupTab, setupView.txtresname};
    OnTab<QPushButton> btnfindwads{*this, kSetupTab, setupView.btnfindwads};
    OnTab<QLineEdit> txtfindwads{*this, kSetupTab, setupView.txtfindwads};
    // The engines and data files found on this computer for the chosen game, and the game's
    // data file.
    OnTab<QLabel> Label17{*this, kSetupTab, setupView.Label17};
    OnTab<QListWidget> lstfound{*this, kSetupTab, setupView.lstfound};
    OnTab<QLabel> Label18{*this, kSetupTab, setupView.Label18};
    OnTab<QLineEdit> txtiwad{*this, kSetupTab, setupView.txtiwad};
    OnTab<QToolButton> btniwad{*this, kSetupTab, setupView.btniwad};
    FoundListView* foundList = nullptr;
    // Where DOS games run.
    OnTab<QLabel> Label19{*this, kSetupTab, setupView.Label19};
    OnTab<QLineEdit> txtdosbox{*this, kSetupTab, setupView.txtdosbox};
    OnTab<QPushButton> btndosbox{*this, kSetupTab, setupView.btndosbox};
    OnTab<QCheckBox> chkdosboxconf{*this, kSetupTab, setupView.chkdosboxconf};

    // Tab 3, "About"
    AboutView aboutView;
    OnTab<QLabel> Label5{*this, kAboutTab, aboutView.Label5};
    OnTab<QPushButton> btngocorvane{*this, kAboutTab, aboutView.btngocorvane};
    OnTab<QPushButton> btngoquillby{*this, kAboutTab, aboutView.btngoquillby};

    // Below the run buttons: the engine the chosen game starts with, and the compatibility
    // level of the engines that take one.
    EngineChoiceView engineChoice;
    QLabel*& Label21 = engineChoice.Label21;
    OpeningComboBox*& cboengine = engineChoice.cboengine;
    QLabel*& Label22 = engineChoice.Label22;
    QComboBox*& cbocomplevel = engineChoice.cbocomplevel;

    // The level tab's "Map:" choice, which also asks before a run whose maps the chosen
    // engine can't run.
    MapChooser* mapChoice = nullptr;

    // Below the classic controls: the command line a run would start.
    CommandLineRow commandLine;
    QLineEdit*& txtcmdline = commandLine.txtcmdline;
    QPushButton*& btncopycmd = commandLine.btncopycmd;
    QAction*& mnucopycmd = commandLine.mnucopycmd;

    // Menus
    QMenu* mnufile;
    QAction* mnuexit;
    QMenu* mnuoptions;
    QAction* mnurefresh;
    QAction* mnuleveldir;
    QAction* mnuemptypacks;
    QMenu* mnuhelp;
    QAction* mnumanual;
    // "Play Sets", between Options and Help
    PlaySetsView playSetsView;

  private:
    void buildWindowControls();
    void buildTab(int index, QWidget* page);
    void buildMenus();
    void fitPageBelowTabs(QWidget* page);
    void mnuexit_Click();

    int label14Left_ = 9000;
    int pageShift_ = 0;
    bool built_[4] = {true, false, false, false};
    std::vector<std::function<void()>> whenBuilt_[4];
    QPointer<frmreadtxt> viewer_;
};

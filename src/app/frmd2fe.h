#pragma once

#include <QMainWindow>
#include <QPointer>

#include "app/frmreadtxt.h"
#include "app/launcher_state.h"
#include "platform/common_dialog.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class DirList;
class DriveList;
class FileList;
class Host;

// The launcher's main window. It builds its controls, gives each its classic name (member name
// and object name), and wires their events to the subsystems that own the behaviour.
class frmd2fe : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmd2fe(Host& host, QWidget* parent = nullptr);
    ~frmd2fe() override;

    // The load step: places the window and runs the start-up sequence. Returns false when the
    // launcher handed its argument to the default game and ended.
    bool Form_Load();

    // One tick of the credit-line marquee.
    void Timer1_Timer();
    int label14Left() const { return label14Left_; }

    // Minimises the window; showing it again does not restore it.
    void minimize();
    // The text viewer, created the first time a file is shown.
    frmreadtxt& viewer();
    frmreadtxt* viewerIfOpen() const { return viewer_.data(); }

    Host& host;
    LauncherState state;
    CommonDialog Common;

    QWidget* surface;
    QTabWidget* SSTab1;
    QGroupBox* fammonsters;
    QGroupBox* Frame1;
    QGroupBox* Frame6;
    QGroupBox* fammisc;
    QPushButton* btnrun;
    QPushButton* btnrunbuild;
    QLabel* Label14;
    QTimer* Timer1;

    // "Game Options"
    QCheckBox* chknomonsters;
    QCheckBox* chkfast;
    QCheckBox* chkrespawn;
    QLabel* Label9;
    QLineEdit* txtskill;

    // "Response Files"
    FileList* fileresponse;

    // "Game"
    QButtonGroup* gameButtons;
    QRadioButton* optdoom;
    QRadioButton* optdoom2;
    QRadioButton* opthexen;
    QRadioButton* optsw;
    QRadioButton* optduke;
    QRadioButton* optblood;
    QRadioButton* optheretic;

    // "Other Options"
    QLabel* Label1;
    QLineEdit* txtwarp;
    QLineEdit* txtlevel;
    QLabel* Label2;
    QLineEdit* txtturbo;
    QCheckBox* chkusegrp;
    QCheckBox* chkusecon;
    QCheckBox* chksound;
    QCheckBox* chkload;
    QCheckBox* chkpdemo;
    QCheckBox* chkrdemo;
    QCheckBox* chkextraparm;
    QLabel* Label13;
    QLineEdit* txtexe;

    // Tab 0, "External Map Selection"
    DriveList* Drive1;
    DirList* Dir1;
    FileList* File2;
    FileList* File1;
    QLabel* Label12;
    QLineEdit* txtextrawads;

    // Tab 1, "Multiplayer"
    QLabel* Label3;
    QComboBox* cboname;
    QLabel* Label4;
    QLineEdit* txtnick;
    QLabel* Label6;
    QComboBox* cboconnect;
    QLabel* Label10;
    QComboBox* cbonodes;
    QLabel* Label11;
    QComboBox* cbocom;
    QLabel* Label8;
    QLineEdit* txtphone;
    QLabel* Label7;
    QComboBox* cboplaytype;
    // Where a network game through DOSBox or a native engine's internet game meets.
    QLabel* Label15;
    QLineEdit* txtaddress;
    QLabel* Label16;
    QLineEdit* txtport;
    QPushButton* btnsavem;
    QPushButton* btnplay;
    QPushButton* btnbuildmulti;

    // Tab 2, "Setup"
    DriveList* Drive2;
    DirList* Dir2;
    FileList* File3;
    QPushButton* btnsave;
    QPushButton* btnmapdir;
    QPushButton* btnclearsettings;
    QPushButton* btnsaveresponse;
    QLineEdit* txtresname;
    QPushButton* btnfindwads;
    QLineEdit* txtfindwads;
    // Where DOS games run.
    QLabel* Label17;
    QLineEdit* txtdosbox;
    QPushButton* btndosbox;
    QCheckBox* chkdosboxconf;

    // Tab 3, "About"
    QLabel* Label5;
    QPushButton* btngocorvane;
    QPushButton* btngoquillby;

    // Menus
    QMenu* mnufile;
    QAction* mnuexit;
    QMenu* mnuoptions;
    QAction* mnurefresh;
    QAction* mnuleveldir;
    QMenu* mnuhelp;
    QAction* mnumanual;

  private:
    void buildWindowControls();
    void buildGameOptions();
    void buildGameFrame();
    void buildOtherOptions();
    void buildLevelTab(QWidget* page);
    void buildMultiplayerTab(QWidget* page);
    void buildSetupTab(QWidget* page);
    void buildAboutTab(QWidget* page);
    void buildMenus();
    void fitPagesBelowTabs();
    void mnuexit_Click();

    int label14Left_ = 9000;
    QPointer<frmreadtxt> viewer_;
};

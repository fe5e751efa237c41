#pragma once

class DirList;
class DriveList;
class FileList;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

// The Setup tab: the lists that choose a game's program, the save buttons, what was found on
// this computer, the data file and where DOS games run.
struct SetupView {
    QLineEdit* txtnew = nullptr;
    DriveList* Drive2 = nullptr;
    DirList* Dir2 = nullptr;
    FileList* File3 = nullptr;
    QPushButton* btnsave = nullptr;
    QPushButton* btnmapdir = nullptr;
    QPushButton* btnclearsettings = nullptr;
    QPushButton* btnsaveresponse = nullptr;
    QLineEdit* txtresname = nullptr;
    QPushButton* btnfindwads = nullptr;
    QLineEdit* txtfindwads = nullptr;
    QLabel* Label17 = nullptr;
    QListWidget* lstfound = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* txtiwad = nullptr;
    QToolButton* btniwad = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* txtdosbox = nullptr;
    QPushButton* btndosbox = nullptr;
    QCheckBox* chkdosboxconf = nullptr;
};

// Makes the tab's controls on its page.
void buildSetupView(SetupView& view, QWidget* page);

#pragma once

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QRadioButton;
struct GameProfile;

// The frames beside the tabs: "Game Options" (the monsters and the skill), "Game" (the seven
// games' option buttons, in one group) and "Other Options" (warp, turbo, the switches and the
// program box).
struct GameFrameView {
    QCheckBox* chknomonsters = nullptr;
    QCheckBox* chkfast = nullptr;
    QCheckBox* chkrespawn = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* txtskill = nullptr;
    QButtonGroup* gameButtons = nullptr;
    QRadioButton* optdoom = nullptr;
    QRadioButton* optdoom2 = nullptr;
    QRadioButton* opthexen = nullptr;
    QRadioButton* optsw = nullptr;
    QRadioButton* optduke = nullptr;
    QRadioButton* optblood = nullptr;
    QRadioButton* optheretic = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtwarp = nullptr;
    QLineEdit* txtlevel = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtturbo = nullptr;
    QCheckBox* chkusegrp = nullptr;
    QCheckBox* chkusecon = nullptr;
    QCheckBox* chksound = nullptr;
    QCheckBox* chkload = nullptr;
    QCheckBox* chkpdemo = nullptr;
    QCheckBox* chkrdemo = nullptr;
    QCheckBox* chkextraparm = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* txtexe = nullptr;
};

// Each makes one frame's controls inside it; the game buttons' group belongs to owner.
void buildGameOptions(GameFrameView& view, QGroupBox* fammonsters);
void buildGameFrame(GameFrameView& view, QGroupBox* Frame6, QObject* owner);
void buildOtherOptions(GameFrameView& view, QGroupBox* fammisc);

// The game's option button in the "Game" frame.
QRadioButton* gameOption(const GameFrameView& view, const GameProfile& game);

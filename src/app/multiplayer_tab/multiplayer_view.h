#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The Multiplayer tab: the player profile (name, nickname, connection, nodes, COM port, phone
// number, kind of play), where a network game meets, and the save and run buttons.
struct MultiplayerView {
    QLabel* Label3 = nullptr;
    QComboBox* cboname = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtnick = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* cboconnect = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* cbonodes = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* cbocom = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtphone = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* cboplaytype = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* txtaddress = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* txtport = nullptr;
    QPushButton* btnsavem = nullptr;
    QPushButton* btnplay = nullptr;
    QPushButton* btnbuildmulti = nullptr;
    // The play set the network runs take their files and options from (network_play_set.h).
    QLabel* lblplayset = nullptr;
    QComboBox* cboplayset = nullptr;
};

// Makes the tab's controls on its page.
void buildMultiplayerView(MultiplayerView& view, QWidget* page);

/*
 * Lays the tab out at fixed positions and leaves a pointer to each control in the view, through
 * which the wiring, the profile code and the play set chooser reach them. No signal is connected
 * here, so texts set while building trigger nothing. The pointers are null until this has run.
 */
#include "app/multiplayer_tab/multiplayer_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/classic_controls.h"
#include "app/font_families.h"
#include "app/multiplayer_tab/network_play_set.h"

using namespace classic;

void buildMultiplayerView(MultiplayerView& view, QWidget* page) {
    const QFont bold = classicFont("Arial", QFont::AnyStyle, 8.25, true);
    // Captions start at 120 and are 1215 wide, so they end at 1335, short of the fields at 1440.
    // Profile rows are 360 apart, from 420 down to 2580.
    auto caption = [&](const char* name, const char* text, int top) {
        QLabel* l = label(page, name, text, 120, top, 1215, 255);
        l->setFont(bold);
        return l;
    };
    view.Label3 = caption("Label3", "Name", 420);
    // Made without names: the function loadPlayerNames returns adds the stored ones once the tab
    // is built.
    view.cboname = combo(page, "cboname", {}, "Name", 1440, 420, 2415, 315);
    view.Label4 = caption("Label4", "Nick/Handle", 780);
    view.txtnick = textBox(page, "txtnick", "", "Nick/Handle", 1440, 780, 2415, 285);
    whiteField(view.txtnick);
    view.Label6 = caption("Label6", "Connection", 1140);
    view.cboconnect = combo(page, "cboconnect", {"IPX", "Already", "Answer", "Dial", "Internet"},
                            "Connection", 1440, 1140, 2415, 315);
    view.Label10 = caption("Label10", "Nodes", 1500);
    view.cbonodes = combo(page, "cbonodes", {"1", "2", "3", "4", "5", "6", "7", "8"}, "Nodes", 1440,
                          1500, 2415, 315);
    view.Label11 = caption("Label11", "COM Port", 1860);
    view.cbocom = combo(page, "cbocom", {"1", "2", "3", "4"}, "COM Port", 1440, 1860, 2415, 315);
    view.Label8 = caption("Label8", "Phone Number", 2220);
    view.txtphone = textBox(page, "txtphone", "", "Phone Number", 1440, 2220, 2415, 285);
    whiteField(view.txtphone);
    view.Label7 = caption("Label7", "Play", 2580);
    view.cboplaytype = combo(page, "cboplaytype", {"Deathmatch", "Co-Op", "Altdeath"}, "Play", 1440,
                             2580, 2415, 315);
    view.Label15 = caption("Label15", "Address:", 4560);
    // The row reaches the buttons' right edge: an IPv4 address and a port of five digits show
    // whole.
    view.txtaddress = textBox(page, "txtaddress", "", "Address:", 1440, 4560, 1500, 285);
    whiteField(view.txtaddress);
    view.txtaddress->setPlaceholderText("empty: host");
    view.Label16 = label(page, "Label16", "Port:", 2970, 4560, 435, 255);
    view.Label16->setFont(bold);
    // Fits the row's end to the buttons: 3420 + 675 = 4095, the same as 120 + 3975. The text is a
    // first value that the wiring replaces with the stored port.
    view.txtport = textBox(page, "txtport", "2342", "Port:", 3420, 4560, 675, 285);
    whiteField(view.txtport);
    // The array copies the pointers, so it has to come after the last of these fields is made;
    // earlier it would pair captions with null. The play set row sets its own buddy.
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {view.Label3, view.cboname},     {view.Label4, view.txtnick},
        {view.Label6, view.cboconnect},  {view.Label10, view.cbonodes},
        {view.Label11, view.cbocom},     {view.Label8, view.txtphone},
        {view.Label7, view.cboplaytype}, {view.Label15, view.txtaddress},
        {view.Label16, view.txtport}};
    for (const auto& [lbl, field] : buddies) lbl->setBuddy(field);
    // The play set row follows the profile's rows; the buttons close up below it.
    buildPlaySetChooser(view, page);
    // The play set row sits at 2940, one 360 step below the last profile row, so the buttons begin
    // at 3300. They are 420 apart and 360 high, which leaves gaps of 60; the last ends at 4500,
    // just above the address row at 4560.
    view.btnsavem = button(page, "btnsavem", "Save Deathmatch Database", 120, 3300, 3975, 360);
    view.btnplay = button(page, "btnplay", "Run Doom Multiplayer", 120, 3720, 3975, 360);
    view.btnplay->setFont(bold);
    view.btnbuildmulti =
        button(page, "btnbuildmulti", "Run Duke3d Multiplayer", 120, 4140, 3975, 360);
    view.btnbuildmulti->setFont(bold);
}

#include "app/setup_tab/setup_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "app/classic_controls.h"
#include "app/twips.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"

using namespace classic;

void buildSetupView(SetupView& view, QWidget* page) {
    view.Drive2 = placeControl<DriveList>(page, "Drive2", 120, 420, 1935, 315);
    view.Drive2->setAccessibleName("Drive");
    view.Dir2 = placeControl<DirList>(page, "Dir2", 120, 780, 1935, 1665);
    view.Dir2->setAccessibleName("Folder");
    view.File3 = placeControl<FileList>(page, "File3", 120, 2520, 1935, 1845);
    view.File3->setPattern("*.exe");
#ifndef Q_OS_WIN
    view.File3->setListExecutables(true);
#endif
    view.File3->setAccessibleName("Programs");
    view.btnsave = button(page, "btnsave", "Save Current Game", 2160, 540, 1935, 375);
    view.btnmapdir = button(page, "btnmapdir", "Save Default Map Dir", 2160, 1020, 1935, 375);
    view.btnclearsettings =
        button(page, "btnclearsettings", "Clear Settings", 2160, 1500, 1935, 375);
    view.btnsaveresponse =
        button(page, "btnsaveresponse", "Save default.res", 2160, 2040, 1935, 375);
    view.txtresname =
        textBox(page, "txtresname", "default.res", "Response file name", 2160, 2520, 1935, 285);
    view.btnfindwads = button(page, "btnfindwads", "Find Wads", 2160, 3240, 1935, 375);
    view.btnfindwads->hide();
    view.txtfindwads = textBox(page, "txtfindwads", "Text1", "Level list", 2160, 3720, 1935, 285);
    view.txtfindwads->hide();
    // What was found fills the right column below the classic buttons: three lines of two
    // rows each (the program, then its data file) show whole in the narrow column.
    view.Label17 = label(page, "Label17", "Found on this computer:", 2130, 2880, 1965, 255);
    view.lstfound = placeControl<QListWidget>(page, "lstfound", 2160, 3120, 1935, 1230);
    view.lstfound->setAccessibleName("Found on this computer:");
    view.lstfound->setWordWrap(true);
    view.lstfound->setTextElideMode(Qt::ElideMiddle);
    view.Label17->setBuddy(view.lstfound);
    // Below both columns, two rows across the tab: the data file, a path, gets the whole width;
    // then where DOS games are run, the DOSBox program (empty: looked for on PATH) and whether
    // the user's own DOSBox settings are used.
    view.Label18 = label(page, "Label18", "Data file:", 120, 4425, 705, 255);
    view.txtiwad = textBox(page, "txtiwad", "", "Data file:", 840, 4380, 2940, 285);
    view.Label18->setBuddy(view.txtiwad);
    // A browse button, as small as its three dots.
    view.btniwad = placeControl<QToolButton>(page, "btniwad", 3795, 4380, 300, 285);
    view.btniwad->setText("...");
    view.btniwad->setAccessibleName("Choose the data file");
    view.Label19 = label(page, "Label19", "DOSBox:", 120, 4710, 705, 255);
    view.txtdosbox = textBox(page, "txtdosbox", "", "DOSBox:", 840, 4665, 795, 285);
    view.txtdosbox->setPlaceholderText("on PATH");
    view.Label19->setBuddy(view.txtdosbox);
    view.btndosbox = button(page, "btndosbox", "...", 1680, 4665, 375, 285);
    view.chkdosboxconf = check(page, "chkdosboxconf", "My DOSBox settings", 2100, 4680, 2040, 255);
    view.chkdosboxconf->setAccessibleName("Use my DOSBox settings");
    view.btndosbox->setAccessibleName("Browse for DOSBox");
}

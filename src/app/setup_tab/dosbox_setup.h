#pragma once

class frmd2fe;

// The DOSBox controls of the Setup tab, kept in the settings file's DOSBox section (which older
// copies of the launcher ignore). A value is written only once the user changes it.

// Shows the stored choices; called once the settings file is known.
void loadDosboxSetup(frmd2fe& form);

// The box was edited: the program typed is kept.
void txtdosbox_Change(frmd2fe& form);

// The browse button: a program chosen in the file dialog goes into the box and is kept.
void btndosbox_Click(frmd2fe& form);

// "Use my DOSBox settings" changed: kept.
void chkdosboxconf_Click(frmd2fe& form);

#pragma once

class Host;
struct LauncherState;
struct SetupView;

// The DOSBox controls of the Setup tab, kept in the settings file's DOSBox section (which older
// copies of the launcher ignore). A value is written only once the user changes it.

// Shows the stored choices; called once the settings file is known.
void loadDosboxSetup(SetupView& view, LauncherState& state);

// The box was edited: the program typed is kept.
void txtdosbox_Change(SetupView& view, LauncherState& state, Host& host);

// The browse button: a program chosen in the file dialog goes into the box and is kept.
void btndosbox_Click(SetupView& view, LauncherState& state, Host& host);

// "Use my DOSBox settings" changed: kept.
void chkdosboxconf_Click(SetupView& view, LauncherState& state, Host& host);

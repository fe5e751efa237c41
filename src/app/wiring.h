#pragma once

class frmd2fe;

// Each subsystem connects the events of the main window's controls that it handles.
void wireGameSelection(frmd2fe& form);
void wireOptionSwitches(frmd2fe& form);
void wireLevelBrowser(frmd2fe& form);
void wireResponseFiles(frmd2fe& form);
void wireMultiplayer(frmd2fe& form);
void wireSetup(frmd2fe& form);
void wireDosboxSetup(frmd2fe& form);
void wireHelpAndAbout(frmd2fe& form);

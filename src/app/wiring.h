#pragma once

class frmd2fe;

// Each part of the window connects the events of its own controls; the window calls these
// once, in this order, when it is built.
void wireGameSelection(frmd2fe& form);
void wireOptionSwitches(frmd2fe& form);
void wireLevelBrowser(frmd2fe& form);
void wireResponseFiles(frmd2fe& form);
void wireMultiplayer(frmd2fe& form);
void wireSetup(frmd2fe& form);
// The search, which the game choice and the tabs start; and the Setup tab's found list and
// data file controls, wired with the rest of that tab.
void wireEngines(frmd2fe& form);
void wireFoundList(frmd2fe& form);
void wireDosboxSetup(frmd2fe& form);
void wireHelpAndAbout(frmd2fe& form);
void wireRecentFolders(frmd2fe& form);
// The Options menu's tick for the WAD list box before a Doom-engine run.
void wireWadListOption(frmd2fe& form);
void wireLevelDrop(frmd2fe& form);
// The level tab's map choice, which follows the level files chosen.
void wireMapChoice(frmd2fe& form);
// The Play Sets menu, its dialogs and the level list's "Load Order…".
void wirePlaySets(frmd2fe& form);
// The Engine and Compatibility drop-downs below the run buttons.
void wireEngineChoice(frmd2fe& form);
// Last: the command line shown follows the actions of every control wired before it.
void wireCommandLineView(frmd2fe& form);

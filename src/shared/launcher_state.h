#pragma once

#include <QString>

// Everything one event handler of the main window leaves for a later one. Option variables
// hold either the empty text or a command-line fragment that begins with a blank, so the
// launches can append them unchanged.
struct LauncherState {
    QString wad;         // level files for the next launch, with their switch in front
    QString sound;       // 16-bit sound fragment
    QString fast;        // fast monsters fragment
    QString nomonsters;  // no monsters fragment
    QString respawn;     // respawn fragment
    QString demo;        // play back or record a demo
    QString extra;       // the user's extra parameters behind one blank
    QString load;        // load-savegame switch, with or without its slot
    QString gamedrive;   // drive of the current game's program, as stored
    QString gameexe;     // the current game's program, or "nogame"
    QString gamedir;     // folder of the current game's program
    QString gametype;    // "duke" for a Build-engine game, empty for a Doom-engine game
    QString nameofgame;  // settings section of the chosen game; empty until one is chosen
    QString iwad;        // the chosen game's data file, or empty for the engine's own choice
    QString excon;       // external CON fragment of a Build-engine launch
    QString exgrp;       // external GRP fragment of a Build-engine launch
    QString playSet;     // the play set the run starts; empty for the window's own choice
    QString complevel;   // the compatibility level chosen; empty for the engine's own
    QString inifile;     // full path of the settings file
    QString inibuf;      // buffer of the last settings read
    int counter = 0;     // shared loop index over list items
};

#pragma once

#include <QString>

#include "launch/launch_lines.h"

// The boxes a run joins as the user typed them.
struct OptionBoxes {
    QString exe;  // txtexe
    QString skill;
    QString warp;
    QString level;
    QString turbo;
};

// What the level tab and the option frames hold for a run, read from the window in one go.
struct RunSelection {
    LevelSelection levels;  // the level list's selected files and their folder
    int listed = 0;         // how many files the level list holds
    QString extraWads;      // the levels typed by hand (txtextrawads)
    OptionBoxes boxes;
};

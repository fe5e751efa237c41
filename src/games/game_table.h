#pragma once

#include <QString>
#include <array>

// One of the seven games: its option button, the settings section that holds its profile, its
// engine family ("duke" for the Build engine), the run button it shows and that button's
// caption, and whether choosing it also moves the level browser's drive list. The buttons are
// named as the window names them (frmd2fe::gameOption and frmd2fe::runButton find them).
struct GameProfile {
    const char* option;
    const char* section;
    const char* kind;
    const char* runButton;
    const char* runCaption;
    bool setsDrive;
};

extern const std::array<GameProfile, 7> kGames;

// The game whose settings section is given, or null.
const GameProfile* gameBySection(const QString& section);

// Whether the settings section is one of the Build-engine games (Duke3D, Blood, Shadow
// Warrior); false for the Doom-engine games and for a section that names no game.
bool isBuildEngineGame(const QString& section);

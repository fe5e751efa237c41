#pragma once

#include <QString>
#include <array>

class QPushButton;
class QRadioButton;
class frmd2fe;

// One of the seven games: its option button, the settings section that holds its profile, its
// engine family ("duke" for the Build engine), the run button it shows and that button's
// caption, and whether choosing it also moves the level browser's drive list.
struct GameProfile {
    QRadioButton* frmd2fe::*option;
    const char* section;
    const char* kind;
    QPushButton* frmd2fe::*runButton;
    const char* runCaption;
    bool setsDrive;
};

extern const std::array<GameProfile, 7> kGames;

// The game whose settings section is given, or null.
const GameProfile* gameBySection(const QString& section);

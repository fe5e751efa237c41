#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

#include "launch/launch_lines.h"
#include "multiplayer/player_record.h"

// The one message both network launches give when the profile names no connection they know.
inline const QString kChooseConnection =
    QStringLiteral("Please choose a connection type (IPX, Already, Answer or Dial).");

// The set-up tool a Doom-engine network game starts through, and the tool's own switches.
struct ToolCall {
    QString tool;      // "ipxsetup.exe" or "sersetup.exe", found in the game's folder
    QString switches;  // e.g. " -nodes 4 -Deathmatch"
};

// The tool for the profile's connection, picked by the connection text's leading letters
// (case counting), so a text with anything after the name still finds it. No value when the
// text begins with none of "IPX", "Already", "Answer", "Dial".
std::optional<ToolCall> toolCall(const PlayerProfile& profile);

// Everything a Doom-engine network command line is joined from, as the launcher holds it.
struct DoomNetworkInputs {
    QString gamedir;
    PlayerProfile profile;
    QString skill;  // the option boxes' texts
    QString warp;
    QString turbo;
    QString wad;  // the level files with " -file " in front, or empty
    QString extra;
    QString demo;
    QString nomonsters;
    QString fast;
    QString respawn;
    QString load;
    QString sound;
    bool episodic = false;  // Doom or Heretic: the warp takes an episode and a map
};

// " -warp " and the Warp box, as the network line has it (it never reads the Level box). An
// empty Warp box gives no switch, and Doom or Heretic with one number warp to that episode's
// first map, as the one-player line does (warpSwitch).
QString networkWarpSwitch(const QString& warp, bool episodic);

// The tool's path in the game folder (quoted when it holds a blank), its switches, then the
// game switches in their fixed order. No value when the connection is none of the four.
std::optional<QString> doomNetworkCommandLine(const DoomNetworkInputs& in, QChar separator);

// A key of COMMIT's settings file and the value the launcher gives it.
struct CommitKey {
    QString key;
    QString value;
};

// Whether COMMIT knows the connection: the whole text, exactly.
bool isCommitConnection(const QString& connection);

// The keys of section "Commit" in the order they are written: the player count and phone
// number always, then the connection's kind and, where it has one, its direction.
std::vector<CommitKey> commitKeys(const PlayerProfile& profile);

// COMMIT's settings file, beside it in the game's folder.
QString commitFilePath(const QString& gamedir, QChar separator);

struct CommitInputs {
    QString wad;  // the map files with " -map " in front, or empty
    QString demo;
    QString excon;
    QString exgrp;
};

// COMMIT is named without a folder: it is found in the game folder, which is made current.
QString commitCommandLine(const CommitInputs& in);

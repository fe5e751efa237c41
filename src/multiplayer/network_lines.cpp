/*
 * Joins the network command lines and COMMIT's keys from two tables of connections, touching
 * neither files nor launcher state. The set-up tools are matched by the leading letters and COMMIT
 * by the whole text, so "Dial 2" finds a tool but no COMMIT row. Option texts are appended as they
 * come, so each must bring its own leading blank.
 */
#include "multiplayer/network_lines.h"

#include <array>

#include "platform/command_line.h"

namespace {

// A piece of a tool's switches: a fixed text, then (when given) one of the profile's texts.
struct SwitchPiece {
    const char* text;
    QString PlayerProfile::*value;
};

// A row uses one or both pieces, and an unused one is null in both members. Dial with phone number
// 123 and comport 2 gives " -dial 123 -com2".
struct ConnectionRow {
    const char* name;
    const char* tool;
    std::array<SwitchPiece, 2> pieces;
};

// The play type always follows, as a switch of its own (" -" + "Deathmatch").
constexpr std::array<ConnectionRow, 4> kConnections = {{
    {"IPX", "ipxsetup.exe", {{{" -nodes ", &PlayerProfile::nodes}, {nullptr, nullptr}}}},
    {"Already", "sersetup.exe", {{{" -already ", nullptr}, {" -com", &PlayerProfile::comport}}}},
    {"Answer", "sersetup.exe", {{{" -answer ", nullptr}, {" -com", &PlayerProfile::comport}}}},
    {"Dial",
     "sersetup.exe",
     {{{" -dial ", &PlayerProfile::phonenumber}, {" -com", &PlayerProfile::comport}}}},
}};

struct CommitRow {
    const char* name;
    const char* commtype;
    const char* connecttype;  // null: the key keeps what the file holds
};

// Dial and Answer share one COMMTYPE and differ only in CONNECTTYPE.
constexpr std::array<CommitRow, 4> kCommitConnections = {{
    {"IPX", "3", nullptr},
    {"Already", "1", "0"},
    {"Dial", "2", "0"},
    {"Answer", "2", "1"},
}};

// The pointer leads into the constant table, so it stays valid; null means that no name matches
// exactly.
const CommitRow* commitRow(const QString& connection) {
    for (const CommitRow& row : kCommitConnections)
        if (connection == QLatin1String(row.name)) return &row;
    return nullptr;
}

}  // namespace

std::optional<ToolCall> toolCall(const PlayerProfile& profile) {
    for (const ConnectionRow& row : kConnections) {
        // No name in the table is the beginning of another, so the order of the rows does not
        // affect which one is found.
        if (!profile.connection.startsWith(QLatin1String(row.name), Qt::CaseSensitive)) continue;
        QString switches;
        for (const SwitchPiece& piece : row.pieces) {
            if (piece.text) switches += QLatin1String(piece.text);
            if (piece.value) switches += profile.*piece.value;
        }
        return ToolCall{QLatin1String(row.tool), switches + " -" + profile.playtype};
    }
    return std::nullopt;
}

QString networkWarpSwitch(const QString& warp, bool episodic) {
    // With the Level box empty the one-player switch is the classic one and one blank.
    QString warpSwitchText = warpSwitch(warp, QString(), episodic);
    // The " -turbo " that follows in the line brings its own blank, so one left here would double
    // it.
    if (warpSwitchText.endsWith(u' ')) warpSwitchText.chop(1);
    return warpSwitchText;
}

std::optional<QString> doomNetworkCommandLine(const DoomNetworkInputs& in, QChar separator) {
    const std::optional<ToolCall> call = toolCall(in.profile);
    if (!call) return std::nullopt;
    // Only the tool's path is quoted. Empty options vanish from the line, while -skill and -turbo
    // are written even when their boxes are empty.
    return quoteArgument(in.gamedir + separator + call->tool) + call->switches + " -skill " +
           in.skill + in.wad + in.extra + in.demo + in.nomonsters + in.fast + in.respawn +
           networkWarpSwitch(in.warp, in.episodic) + " -turbo " + in.turbo + in.load + in.sound;
}

bool isCommitConnection(const QString& connection) { return commitRow(connection) != nullptr; }

// Dial yields four keys, ending in COMMTYPE 2 and CONNECTTYPE 0; IPX yields three, and an unknown
// connection just the first two.
std::vector<CommitKey> commitKeys(const PlayerProfile& profile) {
    std::vector<CommitKey> keys = {{"NUMPLAYERS", profile.nodes},
                                   {"PHONENUMBER", profile.phonenumber}};
    if (const CommitRow* row = commitRow(profile.connection)) {
        keys.push_back({"COMMTYPE", QLatin1String(row->commtype)});
        if (row->connecttype) keys.push_back({"CONNECTTYPE", QLatin1String(row->connecttype)});
    }
    return keys;
}

QString commitFilePath(const QString& gamedir, QChar separator) {
    return gamedir + separator + QStringLiteral("commit.dat");
}

QString commitCommandLine(const CommitInputs& in) {
    return QStringLiteral("commit.exe ") + in.wad + in.demo + in.excon + in.exgrp;
}

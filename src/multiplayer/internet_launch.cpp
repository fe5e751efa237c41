#include "multiplayer/internet_launch.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

#include "dos/program_kind.h"
#include "engines/engine_table.h"
#include "engines/internet_switches.h"
#include "launch/launch_lines.h"
#include "launch/one_shot_options.h"
#include "launch/planned_start.h"
#include "launch/run_window.h"
#include "multiplayer/network_endpoint.h"
#include "multiplayer/network_launch.h"
#include "platform/command_line.h"
#include "platform/host.h"
#include "platform/program_start.h"
#include "shared/launcher_state.h"

namespace {
const QString kTitle = QStringLiteral("Tarvolin");

void tell(Host& host, const QString& text) { host.MessageBox(text, Buttons::Ok, kTitle); }

// The program that txtexe names, found as starting it would find it: by its path, in the
// game's folder, or on PATH.
QString programFile(const QString& exe, const QString& gamedir) {
    const QString program = splitCommandLine(exe).value(0);
    if (program.isEmpty()) return {};
    if (QFileInfo(program).isAbsolute()) return program;
    const QString inGameFolder = QDir(gamedir).filePath(program);
    if (QFileInfo::exists(inGameFolder)) return inGameFolder;
    const QString onPath = QStandardPaths::findExecutable(program);
    return onPath.isEmpty() ? program : onPath;
}

// By the program's own name, or by the name of what it links to (/usr/games/doom is often
// a link to the engine the distribution chose).
const EngineKind* engineOf(const QString& program) {
    if (const EngineKind* e = engineByFileName(QFileInfo(program).fileName())) return e;
    const QString target = QFileInfo(program).canonicalFilePath();
    return target.isEmpty() ? nullptr : engineByFileName(QFileInfo(target).fileName());
}

// The family of the game's engine, or nothing after telling the user why not.
std::optional<NetFamily> internetFamily(const QString& exe, const QString& gamedir, Host& host) {
    const QString program = programFile(exe, gamedir);
    const QString shown = QDir::toNativeSeparators(program);
    if (isDosKind(readProgramKind(program))) {
        tell(host, QStringLiteral("%1 is a DOS program: DOS games play over the network through "
                                  "IPX, Already, Answer or Dial. %2")
                       .arg(shown, internetFamiliesText()));
        return std::nullopt;
    }
    const EngineKind* engine = engineOf(program);
    if (!engine || engine->family == NetFamily::None) {
        tell(host, QStringLiteral("%1 is not an engine the launcher can start internet games "
                                  "with. %2")
                       .arg(shown, internetFamiliesText()));
        return std::nullopt;
    }
    return engine->family;
}

std::optional<InternetGame> internetGame(const NetworkRun& in, Host& host) {
    QString error;
    const std::optional<NetworkEndpoint> endpoint =
        parseNetworkEndpoint(in.endpoint.address, in.endpoint.port, &error);
    if (!endpoint) {
        tell(host, error);
        return std::nullopt;
    }
    InternetGame game{endpoint->host, endpoint->port, in.profile.nodes, in.profile.playtype};
    if (endpoint->hosting() && !isPlayerCount(game.players)) {
        tell(host, QStringLiteral("To host an internet game, choose the number of players, 2 to "
                                  "8, in Nodes."));
        return std::nullopt;
    }
    return game;
}

void startInternetGame(const RunSelection& in, LauncherState& s, Host& host, RunWindow& window,
                       NetFamily family, const InternetGame& game) {
    s.counter = in.listed;
    const QString levels = wadList(in.levels, in.extraWads, QDir::separator());
    // The line is joined after the slot is asked for: it holds the answer.
    if (s.load == " -loadgame ")
        s.load = " -loadgame " + host.InputBox("Enter the numeric savegame slot (0-5)");
    const QString folderError = enterGameFolder(host, s.gamedrive, s.gamedir);
    window.minimize();
    DoomLaunch launch = doomChoices(in.boxes, s, levels);
    launch.extra = internetSwitches(family, game) + launch.extra;
    startGame(host, doomCommandLine(launch), WindowStyle::NormalFocus, folderError);
    switchOffOneShotOptions(s, Engine::Doom, window);
}
}  // namespace

bool isInternetConnection(const QString& connection) {
    return connection.startsWith(QLatin1String("Internet"), Qt::CaseSensitive);
}

void runInternetGame(const NetworkRun& in, LauncherState& s, Host& host, RunWindow& window) {
    if (s.gameexe == "nogame" || s.gamedir.isEmpty()) {
        tell(host, QStringLiteral("You have not chosen a game."));
        return;
    }
    const std::optional<NetFamily> family = internetFamily(in.selection.boxes.exe, s.gamedir, host);
    if (!family) return;
    const std::optional<InternetGame> game = internetGame(in, host);
    if (!game) return;
    startInternetGame(in.selection, s, host, window, *family, *game);
    window.showActive();
}

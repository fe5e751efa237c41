/*
 * Decides whether the chosen engine can play over the internet, builds its command line and starts
 * it. internetPlan gathers the engine family and the game's endpoint or gives a reason for
 * refusing; internetLine turns that plan into text. runInternetGame and plannedInternetLine share
 * both steps, so the line shown and the line started come from the same rules. Only the former
 * shows messages, asks for a save slot or changes the launcher's state.
 */
#include "multiplayer/internet_launch.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "dos/program_kind.h"
#include "engines/engine_table.h"
#include "engines/internet_switches.h"
#include "launch/game_program.h"
#include "launch/launch_lines.h"
#include "launch/one_shot_options.h"
#include "launch/planned_start.h"
#include "launch/run_window.h"
#include "launch/set_saves.h"
#include "multiplayer/network_launch.h"
#include "platform/host.h"
#include "platform/network_endpoint.h"
#include "platform/program_start.h"
#include "shared/launcher_state.h"

namespace {
const QString kTitle = QStringLiteral("Tarvolin");

// The family of the game's engine; nothing, and in *problem what to tell the user, when it is
// none that the launcher can start internet games with.
std::optional<NetFamily> internetFamily(const QString& exe, const QString& gamedir,
                                        QString* problem) {
    const QString program = gameProgramFile(exe, gamedir);
    const QString shown = QDir::toNativeSeparators(program);
    // DOS programs are sorted out before the engine lookup, so that their message can point to the
    // connections that do work for them.
    if (isDosKind(readProgramKind(program))) {
        *problem = QStringLiteral(
                       "%1 is a DOS program: DOS games play over the network through "
                       "IPX, Already, Answer or Dial. %2")
                       .arg(shown, internetFamiliesText());
        return std::nullopt;
    }
    const EngineKind* engine = engineOfProgram(program);
    // A known engine without network play gets its own message; a null engine skips this test and
    // is caught by the next one.
    if (engine && !switchesOf(engine).networkPlay) {
        *problem = QStringLiteral("%1 has no network play: it plays alone. %2")
                       .arg(shown, internetFamiliesText());
        return std::nullopt;
    }
    if (!engine || engine->family == NetFamily::None) {
        *problem = QStringLiteral(
                       "%1 is not an engine the launcher can start internet games "
                       "with. %2")
                       .arg(shown, internetFamiliesText());
        return std::nullopt;
    }
    // The engine can't be null here, and its family is not None.
    return engine->family;
}

std::optional<InternetGame> internetGame(const NetworkRun& in, const QString& gamedir,
                                         NetFamily family, QString* problem) {
    const std::optional<NetworkEndpoint> endpoint =
        parseNetworkEndpoint(in.endpoint.address, in.endpoint.port, problem);
    if (!endpoint) return std::nullopt;
    // Neither a host name nor an IPv4 address can hold a colon, so one marks an IPv6 address.
    if (endpoint->host.contains(u':') && !joinsIpv6(family)) {
        *problem = QStringLiteral(
                       "%1 reaches IPv4 hosts only, not the IPv6 address \"%2\". Give the "
                       "host's IPv4 address or its name.")
                       .arg(QFileInfo(gameProgramFile(in.selection.boxes.exe, gamedir)).fileName(),
                            endpoint->host);
        return std::nullopt;
    }
    InternetGame game{endpoint->host, endpoint->port, in.profile.nodes, in.profile.playtype};
    // The player count is tested only for a host. A player who joins gets through with whatever
    // Nodes holds.
    if (endpoint->hosting() && !isPlayerCount(game.players)) {
        *problem = QStringLiteral(
            "To host an internet game, choose the number of players, 2 to 8, in Nodes.");
        return std::nullopt;
    }
    return game;
}

struct InternetPlan {
    NetFamily family;
    InternetGame game;
};

// What the game is started as, or nothing with the reason in *problem.
std::optional<InternetPlan> internetPlan(const NetworkRun& in, const LauncherState& s,
                                         QString* problem) {
    // The family comes first because the endpoint check needs it to know whether IPv6 is allowed.
    // Whichever step fails has already filled *problem.
    const std::optional<NetFamily> family =
        internetFamily(in.selection.boxes.exe, s.gamedir, problem);
    if (!family) return std::nullopt;
    const std::optional<InternetGame> game = internetGame(in, s.gamedir, *family, problem);
    if (!game) return std::nullopt;
    return InternetPlan{*family, *game};
}

// The engine's line: the one-player line with the family's switches in front of the extra
// parameters.
QString internetLine(const RunSelection& in, const LauncherState& s, const InternetPlan& plan) {
    const QString levels = wadList(in.levels, in.extraWads, QDir::separator());
    DoomLaunch launch = doomChoices(in.boxes, s, levels);
    // Only the local launch is changed; s.extra keeps the user's own text, so building the line
    // twice does not add the switches twice.
    launch.extra = internetSwitches(plan.family, plan.game) + launch.extra;
    return withSetSaves(doomCommandLine(launch), setSavesOf(s, in.boxes.exe));
}

void startInternetGame(const RunSelection& in, LauncherState& s, Host& host, RunWindow& window,
                       const InternetPlan& plan) {
    s.counter = in.listed;
    // A play set's saves folder that can't take them starts nothing.
    const SetSaves saves = setSavesOf(s, in.boxes.exe);
    // This return comes before the slot question, the change of folder and the minimizing, so the
    // options stay as they were for another try.
    if (!setSavesReady(saves, host)) return;
    // The line is joined after the slot is asked for: it holds the answer.
    if (s.load == " -loadgame ") s.load = " -loadgame " + askedLoadValue(saves, host);
    // A folder error does not stop the start here; it is handed on to startGame.
    const QString folderError = enterGameFolder(host, s.gamedrive, s.gamedir);
    window.minimize();
    startGame(host, internetLine(in, s, plan), WindowStyle::NormalFocus, folderError);
    // This must follow internetLine, which reads the options from s that are switched off here.
    switchOffOneShotOptions(s, Engine::Doom, window);
}
}  // namespace

bool isInternetConnection(const QString& connection) {
    // Only the beginning is compared, so words after "Internet" don't matter, but "internet" in
    // small letters does not match.
    return connection.startsWith(QLatin1String("Internet"), Qt::CaseSensitive);
}

void runInternetGame(const NetworkRun& in, LauncherState& s, Host& host, RunWindow& window) {
    if (s.gameexe == "nogame" || s.gamedir.isEmpty()) {
        host.MessageBox(QStringLiteral("You have not chosen a game."), Buttons::Ok, kTitle);
        return;
    }
    QString problem;
    const std::optional<InternetPlan> plan = internetPlan(in, s, &problem);
    if (!plan) {
        host.MessageBox(problem, Buttons::Ok, kTitle);
        return;
    }
    startInternetGame(in.selection, s, host, window, *plan);
    // Also reached when the saves folder was refused, in which case the window had not been
    // minimized.
    window.showActive();
}

// Nothing is asked or shown: s is read as it stands, a load option still without its slot
// included, and the reason for a refusal is dropped.
QString plannedInternetLine(const NetworkRun& in, const LauncherState& s) {
    if (s.gameexe == "nogame" || s.gamedir.isEmpty()) return {};
    QString problem;
    const std::optional<InternetPlan> plan = internetPlan(in, s, &problem);
    return plan ? internetLine(in.selection, s, *plan) : QString();
}

#include "multiplayer/internet_launch.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <optional>

#include "app/frmd2fe.h"
#include "dos/program_kind.h"
#include "engines/engine_table.h"
#include "engines/internet_switches.h"
#include "launch/doom_launch.h"
#include "launch/game_program.h"
#include "launch/launch_lines.h"
#include "launch/level_browser.h"
#include "launch/one_shot_options.h"
#include "multiplayer/network_endpoint.h"
#include "platform/host.h"
#include "platform/program_start.h"

namespace {
const QString kTitle = QStringLiteral("Tarvolin");

void tell(frmd2fe& form, const QString& text) { form.host.MessageBox(text, Buttons::Ok, kTitle); }

// The family of the game's engine; nothing, and in *problem what to tell the user, when it is
// none that the launcher can start internet games with.
std::optional<NetFamily> internetFamily(const frmd2fe& form, QString* problem) {
    const QString program = gameProgramFile(form.txtexe->text(), form.state.gamedir);
    const QString shown = QDir::toNativeSeparators(program);
    if (isDosKind(readProgramKind(program))) {
        *problem = QStringLiteral(
                       "%1 is a DOS program: DOS games play over the network through "
                       "IPX, Already, Answer or Dial. %2")
                       .arg(shown, internetFamiliesText());
        return std::nullopt;
    }
    const EngineKind* engine = engineOfProgram(program);
    if (!engine || engine->family == NetFamily::None) {
        *problem = QStringLiteral(
                       "%1 is not an engine the launcher can start internet games "
                       "with. %2")
                       .arg(shown, internetFamiliesText());
        return std::nullopt;
    }
    return engine->family;
}

std::optional<InternetGame> internetGame(const frmd2fe& form, NetFamily family, QString* problem) {
    const std::optional<NetworkEndpoint> endpoint =
        parseNetworkEndpoint(form.txtaddress->text(), form.txtport->text(), problem);
    if (!endpoint) return std::nullopt;
    if (endpoint->host.contains(u':') && !joinsIpv6(family)) {
        *problem =
            QStringLiteral(
                "%1 reaches IPv4 hosts only, not the IPv6 address \"%2\". Give the "
                "host's IPv4 address or its name.")
                .arg(QFileInfo(gameProgramFile(form.txtexe->text(), form.state.gamedir)).fileName(),
                     endpoint->host);
        return std::nullopt;
    }
    InternetGame game{endpoint->host, endpoint->port, form.cbonodes->currentText(),
                      form.cboplaytype->currentText()};
    if (endpoint->hosting() && !isPlayerCount(game.players)) {
        *problem = QStringLiteral(
            "To host an internet game, choose the number of players, 2 to 8, in Nodes.");
        return std::nullopt;
    }
    return game;
}

// The engine's line: the one-player line with the family's switches in front of the extra
// parameters.
QString internetLine(const frmd2fe& form, NetFamily family, const InternetGame& game) {
    const QString levels = wadList(levelChoice(form), form.txtextrawads->text(), QDir::separator());
    DoomLaunch launch = doomChoices(form, levels);
    launch.extra = internetSwitches(family, game) + launch.extra;
    return doomCommandLine(launch);
}

void startInternetGame(frmd2fe& form, NetFamily family, const InternetGame& game) {
    LauncherState& s = form.state;
    if (s.load == " -loadgame ")
        s.load = " -loadgame " + form.host.InputBox("Enter the numeric savegame slot (0-5)");
    const QString folderError = enterGameFolder(form.host, s.gamedrive, s.gamedir);
    form.minimize();
    startGame(form.host, internetLine(form, family, game), WindowStyle::NormalFocus, folderError);
    switchOffOneShotOptions(form, Engine::Doom);
}
}  // namespace

bool isInternetConnection(const QString& connection) {
    return connection.startsWith(QLatin1String("Internet"), Qt::CaseSensitive);
}

void runInternetGame(frmd2fe& form) {
    const LauncherState& s = form.state;
    if (s.gameexe == "nogame" || s.gamedir.isEmpty()) {
        tell(form, QStringLiteral("You have not chosen a game."));
        return;
    }
    QString problem;
    const std::optional<NetFamily> family = internetFamily(form, &problem);
    const std::optional<InternetGame> game =
        family ? internetGame(form, *family, &problem) : std::optional<InternetGame>();
    if (!game) {
        tell(form, problem);
        return;
    }
    startInternetGame(form, *family, *game);
    form.show();
    form.activateWindow();
}

QString plannedInternetLine(const frmd2fe& form) {
    const LauncherState& s = form.state;
    if (s.gameexe == "nogame" || s.gamedir.isEmpty()) return {};
    QString problem;
    const std::optional<NetFamily> family = internetFamily(form, &problem);
    const std::optional<InternetGame> game =
        family ? internetGame(form, *family, &problem) : std::optional<InternetGame>();
    return game ? internetLine(form, *family, *game) : QString();
}

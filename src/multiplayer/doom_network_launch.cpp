#include <QDir>

#include "dos/dos_network_start.h"
#include "launch/level_check.h"
#include "launch/one_shot_options.h"
#include "multiplayer/internet_launch.h"
#include "multiplayer/network_launch.h"
#include "multiplayer/network_lines.h"
#include "platform/host.h"
#include "platform/program_start.h"
#include "shared/launcher_state.h"

namespace {

// Only the Doom-engine games have network tools of their own.
bool refuseGame(const LauncherState& s, Host& host) {
    const QString& game = s.nameofgame;
    if (isDoomNetworkGame(game)) return false;
    host.MessageBox(game.isEmpty()
                        ? QStringLiteral("You must select a game first")
                        : QStringLiteral("Sorry, multiplayer for Duke/Blood/Shadow Warrior "
                                         "is aviable yet."),
                    Buttons::Ok, QStringLiteral("Tarvolin"));
    return true;
}

void askSavegameSlot(LauncherState& s, Host& host) {
    if (s.load == " -loadgame ")
        s.load = " -loadgame " + host.InputBox("Enter the numeric savegame slot (0-5)");
}

// The tool's link when it runs in DOSBox, from the profile and the Address and Port boxes.
NetworkStartInput networkStartInput(const NetworkRun& in, const QString& line) {
    return {.commandLine = line,
            .link = doomToolLink(in.profile.connection),
            .comport = in.profile.comport,
            .phone = in.profile.phonenumber,
            .address = in.endpoint.address,
            .port = in.endpoint.port};
}

}  // namespace

bool isDoomNetworkGame(const QString& section) {
    return section == "doom" || section == "doom2" || section == "heretic" || section == "hexen";
}

QString networkWadList(const QString& wad, const LevelSelection& levels) {
    const QString entries = wad + levelEntries(levels, "WAD", QDir::separator());
    return entries.isEmpty() ? entries : " -file " + entries;
}

DoomNetworkInputs networkInputs(const NetworkRun& in, const LauncherState& s, const QString& wad) {
    const OptionBoxes& boxes = in.selection.boxes;
    return {s.gamedir,    in.profile,
            boxes.skill,  boxes.warp,
            boxes.turbo,  wad,
            s.extra,      s.demo,
            s.nomonsters, s.fast,
            s.respawn,    s.load,
            s.sound,      isEpisodicGame(s.nameofgame)};
}

void playDoomNetwork(const NetworkRun& in, LauncherState& s, Host& host, RunWindow& window) {
    if (refuseGame(s, host)) return;
    if (isInternetConnection(in.profile.connection)) return runInternetGame(in, s, host, window);
    // Without a known connection the line would start the game folder itself; ask first,
    // before any option is touched.
    if (!toolCall(in.profile)) {
        host.MessageBox(kChooseConnection, Buttons::Ok, QStringLiteral("Tarvolin"));
        return;
    }
    s.counter = in.selection.listed;
    if (!selectedLevelsPresent(in.selection.levels, "WAD", host)) return;
    s.wad = networkWadList(s.wad, in.selection.levels);
    askSavegameSlot(s, host);
    const QString folderError = enterGameFolder(host, s.gamedrive, s.gamedir);
    // Joined from the state once the slot is asked for: the line holds the answer.
    const std::optional<QString> line =
        doomNetworkCommandLine(networkInputs(in, s, s.wad), QDir::separator());
    const DosboxSettings dosbox = readDosboxSettings(s);
    const std::optional<DosStartRequest> request =
        prepareNetworkStart(host, networkStartInput(in, *line), folderError, dosbox);
    if (!request) {
        // Nothing started: the options stay for the next try, and the level list is built
        // afresh from the selection.
        s.wad.clear();
        return;
    }
    startGameProgram(host, *request, WindowStyle::NormalFocus, folderError, dosbox);
    switchOffOneShotOptions(s, Engine::Doom, window);
}

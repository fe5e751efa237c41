#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "dos/dos_network_start.h"
#include "launch/level_browser.h"
#include "launch/level_check.h"
#include "launch/one_shot_options.h"
#include "multiplayer/internet_launch.h"
#include "multiplayer/network_launch.h"
#include "multiplayer/network_lines.h"
#include "multiplayer/player_profile.h"
#include "platform/host.h"
#include "platform/program_start.h"

namespace {

// Only the Doom-engine games have network tools of their own.
bool refuseGame(frmd2fe& form) {
    const QString& game = form.state.nameofgame;
    if (isDoomNetworkGame(game)) return false;
    form.host.MessageBox(game.isEmpty()
                             ? QStringLiteral("You must select a game first")
                             : QStringLiteral("Sorry, multiplayer for Duke/Blood/Shadow Warrior "
                                              "is aviable yet."),
                         Buttons::Ok, QStringLiteral("Tarvolin"));
    return true;
}

void askSavegameSlot(frmd2fe& form) {
    LauncherState& s = form.state;
    if (s.load == " -loadgame ")
        s.load = " -loadgame " + form.host.InputBox("Enter the numeric savegame slot (0-5)");
}

// The tool's link when it runs in DOSBox, from the profile and the Address and Port boxes.
NetworkStartInput networkStartInput(const frmd2fe& form, const QString& line) {
    const PlayerProfile profile = profileFromForm(form);
    return {.commandLine = line,
            .link = doomToolLink(profile.connection),
            .comport = profile.comport,
            .phone = profile.phonenumber,
            .address = form.txtaddress->text(),
            .port = form.txtport->text()};
}

}  // namespace

bool isDoomNetworkGame(const QString& section) {
    return section == "doom" || section == "doom2" || section == "heretic" || section == "hexen";
}

QString networkWadList(const QString& wad, const LevelSelection& levels) {
    const QString entries = wad + levelEntries(levels, "WAD", QDir::separator());
    return entries.isEmpty() ? entries : " -file " + entries;
}

DoomNetworkInputs networkChoices(const frmd2fe& form, const QString& wad) {
    const LauncherState& s = form.state;
    return {s.gamedir,
            profileFromForm(form),
            form.txtskill->text(),
            form.txtwarp->text(),
            form.txtturbo->text(),
            wad,
            s.extra,
            s.demo,
            s.nomonsters,
            s.fast,
            s.respawn,
            s.load,
            s.sound,
            isEpisodicGame(s.nameofgame)};
}

void btnplay_Click(frmd2fe& form) {
    if (refuseGame(form)) return;
    if (isInternetConnection(profileFromForm(form).connection)) return runInternetGame(form);
    // Without a known connection the line would start the game folder itself; ask first,
    // before any option is touched.
    if (!toolCall(profileFromForm(form))) {
        form.host.MessageBox(kChooseConnection, Buttons::Ok, QStringLiteral("Tarvolin"));
        return;
    }
    if (!selectedLevelsPresent(form, "WAD")) return;
    LauncherState& s = form.state;
    s.wad = networkWadList(s.wad, selectedLevels(form));
    askSavegameSlot(form);
    const QString folderError = enterGameFolder(form.host, s.gamedrive, s.gamedir);
    const std::optional<QString> line =
        doomNetworkCommandLine(networkChoices(form, s.wad), QDir::separator());
    const DosboxSettings dosbox = readDosboxSettings(s);
    const std::optional<DosStartRequest> request =
        prepareNetworkStart(form.host, networkStartInput(form, *line), folderError, dosbox);
    if (!request) {
        // Nothing started: the options stay for the next try, and the level list is built
        // afresh from the selection.
        s.wad.clear();
        return;
    }
    startGameProgram(form.host, *request, WindowStyle::NormalFocus, folderError, dosbox);
    switchOffOneShotOptions(form, Engine::Doom);
}

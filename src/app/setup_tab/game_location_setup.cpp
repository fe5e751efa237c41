#include "app/setup_tab/game_location_setup.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QSignalBlocker>
#include <initializer_list>
#include <utility>

#include "app/setup_tab/found_list_view.h"
#include "app/setup_tab/game_data_setting.h"
#include "app/setup_tab/setup_view.h"
#include "engines/setup_checks.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {
const QString kNoGame = QStringLiteral("You did not select a game.");
const QString kNoProgram = QStringLiteral("Please select the game's program in the list first.");
const QString kRestartAfterGame =
    QStringLiteral("You must now restart Tarvolin for settings to take effect.");
const QString kRestartAfterLevels =
    QStringLiteral("You must restart Tarvolin for the settings to take effect.");

using Setting = std::pair<const char*, QString>;

// Writes the keys in order into the chosen game's section. The first write that fails stops
// the rest and is shown with the settings file's name: saying "restart" then would promise
// settings that were never stored.
bool saveForChosenGame(const LauncherState& s, Host& host,
                       std::initializer_list<Setting> settings) {
    for (const auto& [key, value] : settings) {
        QString reason;
        if (!WriteSetting(s.inifile, s.nameofgame, key, value, &reason)) {
            host.MessageBox(
                QStringLiteral("The settings could not be saved in %1: %2").arg(s.inifile, reason));
            return false;
        }
    }
    return true;
}

// The program picked in the set-up file list; the empty text when none is.
QString selectedProgram(const FileList& list) { return list.selectedName(); }

void saveLevelFolder(const LauncherState& state, Host& host, const QString& folder) {
    if (state.nameofgame.isEmpty()) {
        host.MessageBox(kNoGame);
        return;
    }
    const GameLocation v = gameLocation(folder, QString(), QDir::separator());
    if (saveForChosenGame(state, host, {{"diroflevels", v.diroflevels}}))
        host.MessageBox(kRestartAfterLevels);
}
}  // namespace

void btnsave_Click(SetupView& view, const FoundListView* found, WindowLinks& window, Host& host,
                   LauncherState& state) {
    if (state.nameofgame.isEmpty()) {
        host.MessageBox(kNoGame);
        return;
    }
    // Without a program the stored path would be the bare folder, and the game could never
    // start from it.
    const QString program = selectedProgram(*view.File3);
    if (program.isEmpty()) {
        host.MessageBox(kNoProgram);
        return;
    }
    // Another game's engine is most often a choice left over from that game.
    if (const QString question = foreignProgramQuestion(program, state.nameofgame);
        !question.isEmpty() && host.MessageBox(question, Buttons::YesNo, "Tarvolin") != Answer::Yes)
        return;
    // A data file the game can not play is told now, not by the engine at the first run.
    for (const QString& problem :
         {dataFileSaveProblem(view, state), missingGameDataProblem(view, state, found, program)}) {
        if (problem.isEmpty()) continue;
        host.MessageBox(problem, Buttons::Ok, "Tarvolin");
        return;
    }
    const GameLocation v = gameLocation(view.Dir2->path(), program, QDir::separator());
    if (!saveForChosenGame(
            state, host,
            {{"nameofexe", v.nameofexe}, {"dirofexe", v.dirofexe}, {"driveofexe", v.driveofexe}}))
        return;
    QString reason;
    if (!saveGameDataFile(view, state, &reason)) {
        host.MessageBox(
            QStringLiteral("The settings could not be saved in %1: %2").arg(state.inifile, reason));
        return;
    }
    // A line of the found list is set up at once: choosing it was the whole set-up.
    if (applyFoundChoice(found, v.nameofexe, window, host, state)) return;
    host.MessageBox(kRestartAfterGame);
}

bool setUpFoundLine(SetupView& view, LauncherState& state, Host& host, const QString& program,
                    const QString& dataFile) {
    if (state.nameofgame.isEmpty()) {
        host.MessageBox(kNoGame);
        return false;
    }
    const QFileInfo file(program);
    const GameLocation v =
        gameLocation(QDir::toNativeSeparators(file.path()), file.fileName(), QDir::separator());
    if (!saveForChosenGame(
            state, host,
            {{"nameofexe", v.nameofexe}, {"dirofexe", v.dirofexe}, {"driveofexe", v.driveofexe}}))
        return false;
    QString reason;
    if (!saveGameDataFile(dataFile, state, &reason)) {
        host.MessageBox(
            QStringLiteral("The settings could not be saved in %1: %2").arg(state.inifile, reason));
        return false;
    }
    state.gameexe = v.nameofexe;
    state.gamedir = v.dirofexe;
    state.gamedrive = v.driveofexe;
    if (state.gametype != QLatin1String("duke")) state.iwad = QDir::toNativeSeparators(dataFile);
    view.txtiwad->setText(QDir::toNativeSeparators(state.iwad));
    return true;
}

void btnmapdir_Click(const SetupView& view, const LauncherState& state, Host& host) {
    saveLevelFolder(state, host, view.Dir2->path());
}

void mnuleveldir_Click(const QString& levelFolder, const LauncherState& state, Host& host) {
    saveLevelFolder(state, host, levelFolder);
}

void Drive2_Change(SetupView& view, Host& host) {
    const QString root = view.Drive2->drive();
    const QString folder = view.Drive2->currentFolder(root);
    QString reason;
    if (view.Dir2->setPath(folder, &reason)) return;
    // The folder last shown on the drive may be gone while the drive itself is fine.
    if (folder != root && view.Dir2->setPath(root, &reason)) return;
    // A drive without a medium: the lists stay where they were, the drive list included.
    {
        const QSignalBlocker quiet(view.Drive2);
        view.Drive2->setDrive(view.Dir2->path());
    }
    host.MessageBox(QStringLiteral("The drive %1 can not be read: %2").arg(root, reason),
                    Buttons::Ok, "Tarvolin");
}

void Dir2_Change(SetupView& view) {
    const QString folder = view.Dir2->path();
    view.Drive2->rememberFolder(folder);
    // A program name listed from another folder must never be saved with this one.
    if (!view.File3->setPath(folder)) view.File3->clear();
}

void showSetupFolder(SetupView& view, const QString& folder) {
    view.Drive2->rememberFolder(folder);
    view.Drive2->setDrive(folder);
    view.Dir2->setPath(folder);
}

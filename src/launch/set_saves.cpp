/*
 * A play set's run is first worked out as plain values and then carried out from the resulting
 * SetSaves. setSavesOf gathers the settings, the engine and the game folder, and planSetSaves
 * turns them into engine arguments, a file swap, or an empty result that the later functions treat
 * as a classic run. The load helpers list the set's own folder, so they belong before
 * startWithSetSaves, which takes moving saves out of it. That function swaps the files, counts the
 * run and hands the start a callback that undoes both.
 */
#include "launch/set_saves.h"

#include <QDir>
#include <QFileInfo>

#include "engines/engine_table.h"
#include "launch/game_program.h"
#include "platform/command_line.h"
#include "platform/held_lock.h"
#include "platform/host.h"
#include "platform/user_config_folder.h"
#include "saves/save_folder.h"
#include "saves/save_places.h"
#include "saves/set_save_list.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {
const QString kSection = QStringLiteral("Options");
const QString kKey = QStringLiteral("keepsavesapart");
const QString kTitle = QStringLiteral("Tarvolin");

// The path comes out absolute, cleaned and with forward slashes, because savesRootOf compares it
// as text.
QString folderOf(const QString& file) {
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(file)).absolutePath());
}

void tellMoveBack(Host& host, const SetSaves& saves, const QString& reason) {
    host.MessageBox(QStringLiteral("The saves of the play set \"%1\" could not all be moved back "
                                   "from %2: %3\n\nNothing is lost: the launcher finishes the "
                                   "move when it starts next.")
                        .arg(saves.setName, QDir::toNativeSeparators(saves.swap.place), reason),
                    Buttons::Ok, kTitle);
}
}  // namespace

SetSaves planSetSaves(const SetSavesChoice& c) {
    if (c.playSet.isEmpty() || !c.keepApart || c.savesRoot.isEmpty()) return {};
    SetSaves saves{.setName = c.playSet,
                   .folder = setSaveFolder(c.savesRoot, c.playSet),
                   .arguments = {},
                   .swap = {},
                   .loadsSlot = c.loadsSlot};
    // A switch wins over a move: filling the arguments makes moved() false, and the swap stays
    // empty.
    if (c.saveSwitch) {
        saves.arguments = {QLatin1String(c.saveSwitch), QDir::toNativeSeparators(saves.folder)};
        return saves;
    }
    // Without a switch, both a known save place and a game folder are needed. The empty result
    // also drops the folder worked out above, so kept() is false and nothing later touches the
    // set's saves.
    const SavePlace place = gameSavePlace(c.game);
    if (place.patterns.isEmpty() || c.gameFolder.isEmpty()) return {};
    // The moves folder comes from the same root that finishSetSaveMoves uses, which is how a later
    // start finds a move that was cut short.
    saves.swap = {.place = savePlaceFolder(c.gameFolder, place),
                  .patterns = place.patterns,
                  .setFolder = saves.folder,
                  .movesFolder = saveMovesFolder(c.savesRoot)};
    return saves;
}

bool keepSavesApart(const QString& settingsFile) {
    QString buffer;
    return ReadSetting(settingsFile, buffer, kSection, kKey, QStringLiteral("1")) != u"0";
}

// The empty default tells an unset key from a stored choice. With no key and no play set the menu
// shows no tick, although keepSavesApart already answers true.
bool keepSavesApartShown(const QString& settingsFile, bool anySet) {
    QString buffer;
    const QString chosen = ReadSetting(settingsFile, buffer, kSection, kKey, QString());
    return chosen.isEmpty() ? anySet : chosen != u"0";
}

bool keepSavesApartChosen(const QString& settingsFile, bool keep, QString* reason) {
    return WriteSetting(settingsFile, kSection, kKey,
                        keep ? QStringLiteral("1") : QStringLiteral("0"), reason);
}

QString savesRootOf(const QString& settingsFile) {
    if (settingsFile.isEmpty()) return {};
    const QString folder = folderOf(settingsFile);
    // Both sides are cleaned alike before the text comparison. A settings file right inside the
    // tarvolin folder counts as installed, one in a subfolder of it as portable.
    const QString installed = QDir::cleanPath(
        QDir(QDir::fromNativeSeparators(userConfigFolder())).filePath(QStringLiteral("tarvolin")));
    return savesRoot(folder, folder != installed);
}

SetSaves setSavesOf(const LauncherState& s, const QString& exeText) {
    if (s.playSet.isEmpty()) return {};
    const QString program = gameProgramFile(exeText, s.gamedir);
    // The pointer stays null for a program that is not a known native engine, and the plan then
    // loads by slot number.
    const EngineKind* engine = isKnownNativeEngine(program) ? engineOfProgram(program) : nullptr;
    return planSetSaves({.playSet = s.playSet,
                         .keepApart = keepSavesApart(s.inifile),
                         .savesRoot = savesRootOf(s.inifile),
                         .saveSwitch = switchesOf(engine).saveFolder,
                         .loadsSlot = !engine || switchesOf(engine).loadsSlot,
                         .game = s.nameofgame,
                         .gameFolder = s.gamedir});
}

QString withSetSaves(const QString& line, const SetSaves& saves) {
    if (saves.arguments.isEmpty()) return line;
    return line + u' ' + joinArguments(saves.arguments);
}

// A slot goes in as bare digits, such as 3. A path is quoted, since a blank in it would split the
// argument.
QString loadGameValue(const SetSaves& saves, const QString& fileName, int slot) {
    if (saves.loadsSlot) return QString::number(slot);
    return quoteArgument(QDir::toNativeSeparators(QDir(saves.folder).filePath(fileName)));
}

QString continueLoad(const SetSaves& saves) {
    if (!saves.kept()) return {};
    const std::optional<SetSave> newest = newestSave(setSavesIn(saves.folder));
    if (!newest) return {};
    return QStringLiteral(" -loadgame ") + loadGameValue(saves, newest->fileName, newest->slot);
}

QString askedLoadValue(const SetSaves& saves, Host& host) {
    const QList<SetSave> list = saves.kept() ? setSavesIn(saves.folder) : QList<SetSave>();
    if (list.isEmpty()) return host.InputBox("Enter the numeric savegame slot (0-5)");
    QStringList items;
    for (const SetSave& save : list) items << setSaveChoiceText(save);
    const std::optional<int> chosen = host.ChooseItem(
        QStringLiteral("Choose the save of the play set \"%1\" to load").arg(saves.setName), items);
    // The answer is an index into list, which items follows one for one: with three saves, 0 to 2
    // are taken, and a cancel or another number gives an empty value.
    if (!chosen || *chosen < 0 || *chosen >= list.size()) return {};
    const SetSave& save = list[*chosen];
    return loadGameValue(saves, save.fileName, save.slot);
}

bool setSavesReady(const SetSaves& saves, Host& host) {
    if (!saves.kept()) return true;
    const QString problem = saveFolderProblem(saves.setName, saves.folder);
    if (problem.isEmpty()) return true;
    host.MessageBox(problem, Buttons::Ok, kTitle);
    return false;
}

namespace {
// Raised once a move in has succeeded and lowered when its move out begins, so a move back that
// fails is no longer counted.
int savesAway = 0;
}  // namespace

int setSavesAway() { return savesAway; }

bool startWithSetSaves(const SetSaves& saves, Host& host, const SetSavesStart& start) {
    // The start gets an empty function here. Calling an empty std::function throws, so a start
    // must test afterEnd first.
    if (!saves.moved()) return start({});
    QString reason;
    std::unique_ptr<MovedSaves> in = moveSavesIn(saves.swap, {}, &reason);
    if (!in) {
        host.MessageBox(QStringLiteral("The saves of the play set \"%1\" could not be put in "
                                       "place in %2, so the game was not started: %3")
                            .arg(saves.setName, QDir::toNativeSeparators(saves.swap.place), reason),
                        Buttons::Ok, kTitle);
        return false;
    }
    // Held by whatever runs after the game's end; the game holds the lock's handle too.
    auto moved = std::make_shared<std::unique_ptr<MovedSaves>>(std::move(in));
    ++savesAway;
    // The callback keeps its own copy of saves, as the game may end after this call has returned.
    // The test of *moved allows a second call, which finds the pointer given up and leaves count
    // and files alone. The host is used only while its lifetime lasts, but the files move back
    // either way.
    auto moveOut = [moved, saves, &host, lifetime = host.lifetime()] {
        if (!*moved) return;
        --savesAway;
        QString why;
        if (!moveSavesOut(std::move(*moved), {}, &why) && !lifetime.expired())
            tellMoveBack(host, saves, why);
    };
    bool started = false;
    {
        // The handle is on offer only within this block, so the sharing ends as soon as the start
        // returns.
        const InheritedHandles shared({(*moved)->lockHandle()});
        started = start(moveOut);
    }
    if (!started) moveOut();
    return started;
}

void finishSetSaveMoves(const QString& settingsFile, Host& host) {
    const QString root = savesRootOf(settingsFile);
    if (root.isEmpty()) return;
    const QString moves = saveMovesFolder(root);
    // Without a moves folder there is no interrupted move to finish.
    if (!QFileInfo(moves).isDir()) return;
    for (const QString& message : finishInterruptedSaveMoves(moves))
        host.MessageBox(message, Buttons::Ok, kTitle);
}

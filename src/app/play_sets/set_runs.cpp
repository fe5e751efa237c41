#include "app/play_sets/set_runs.h"

#include <QAction>
#include <QFileInfo>

#include "app/play_sets/play_sets_view.h"
#include "launch/game_run.h"
#include "launch/set_run_window.h"
#include "platform/host.h"
#include "platform/path_text.h"
#include "sets/play_set_store.h"
#include "shared/launcher_state.h"

namespace {

const QString kTitle = QStringLiteral("Tarvolin");

// The run is the last run: for this session at once, and in the sets file for after a
// restart. A file that can not take it (read-only, locked away) costs Run Again nothing in
// this session, and no run is held up for it.
void keepAsLastRun(SetRunPlace& place, const PlaySet& run) {
    place.view.lastRun = run;
    place.view.lastRunKnown = true;
    if (place.view.mnurunagain) place.view.mnurunagain->setEnabled(true);
    if (const QString folder = setsFolder(place.state); !folder.isEmpty())
        PlaySetStore(folder).recordLastRun(run);
}

// Starts the set's input through a window that leaves the window's own choice alone.
bool runSetInput(SetRunPlace& place, SetRunInput input, const PlaySet& asRun) {
    const std::shared_ptr<void> held = place.holdLine(input);
    SetRunWindow window(place.window);
    RunChosenGame(input.selection, input.state, place.host, window);
    if (window.started()) keepAsLastRun(place, asRun);
    return window.started();
}

// A set's own message names it; the window's own choice run again has no name.
bool goneSaysSo(Host& host, const PlaySet& set) {
    QString gone;
    if (!set.name.isEmpty()) {
        gone = goneSetMessage(set);
    } else if (const QStringList parts = goneSetParts(set); !parts.isEmpty()) {
        QStringList shown;
        for (const QString& p : parts) shown << shownPath(p);
        gone = QStringLiteral("The last run can not start again: %1\n%2")
                   .arg(parts.size() == 1 ? QStringLiteral("this file has gone:")
                                          : QStringLiteral("these files have gone:"),
                        shown.join(u'\n'));
    }
    if (gone.isEmpty()) return false;
    host.MessageBox(gone, Buttons::Ok, kTitle);
    return true;
}

}  // namespace

QString setsFolder(const LauncherState& state) { return setsFolderBeside(state.inifile); }

void startPlaySet(SetRunPlace& place, const PlaySet& set, const QString& loadFragment) {
    if (goneSaysSo(place.host, set)) return;
    SetRunInput input = setRunInput(set, place.state);
    if (!loadFragment.isEmpty()) input.state.load = loadFragment;
    if (!runSetInput(place, std::move(input), set)) return;
    if (const QString folder = setsFolder(place.state); !folder.isEmpty()) {
        const PlaySetStore::Change used = PlaySetStore(folder).markUsed(set.name);
        if (!used.ok) place.host.MessageBox(used.message, Buttons::Ok, kTitle);
    }
}

namespace {
std::optional<PlaySet> recordedLastRun(const LauncherState& state) {
    const QString folder = setsFolder(state);
    if (folder.isEmpty()) return std::nullopt;
    return PlaySetStore(folder).lastRun();
}
}  // namespace

bool mayHaveLastRun(const PlaySetsView& view, const LauncherState& state) {
    if (view.lastRun) return true;
    const QString folder = setsFolder(state);
    return !folder.isEmpty() && QFileInfo::exists(PlaySetStore(folder).file());
}

void runAgain(SetRunPlace& place) {
    const std::optional<PlaySet> last =
        place.view.lastRun ? place.view.lastRun : recordedLastRun(place.state);
    if (!last) {
        place.host.MessageBox(QStringLiteral("Nothing has been run yet to run again."), Buttons::Ok,
                              kTitle);
        return;
    }
    if (goneSaysSo(place.host, *last)) return;
    runSetInput(place, setRunInput(*last, place.state), *last);
}

void runKeptAsLast(SetRunPlace& place, const RunSelection& choice, const QString& map,
                   const std::function<void(RunWindow&)>& run) {
    // Read before the run, which unticks the one-shot boxes.
    PlaySet asRun = playSetOf({}, choice, place.state);
    asRun.map = map;
    SetRunWindow window(place.window, /*windowsOwnChoice=*/true);
    run(window);
    if (window.started()) keepAsLastRun(place, asRun);
}

PlaySet setOfChoice(const QString& name, const RunSelection& choice, const LauncherState& state,
                    const QString& map, const std::optional<LoadOrder>& order) {
    PlaySet set = playSetOf(name, choice, state);
    set.map = map;
    // The choice holds the ticked files in the order held; the set keeps the unticked ones too.
    if (order && order->folder == choice.levels.folder) {
        LevelSelection ticked{order->folder, {}};
        for (const SetFile& f : order->files)
            if (f.ticked) ticked.names.append(f.path);
        if (ticked.names == choice.levels.names) set.files = order->files;
    }
    return set;
}

void saveAsPlaySet(Host& host, const LauncherState& state, const RunSelection& choice,
                   const QString& map, const std::optional<LoadOrder>& order) {
    const QString folder = setsFolder(state);
    if (folder.isEmpty()) return;
    if (state.nameofgame.isEmpty()) {
        host.MessageBox(QStringLiteral("Choose a game first: a play set starts a game."),
                        Buttons::Ok, kTitle);
        return;
    }
    const std::optional<QString> name =
        host.AskText(QStringLiteral("Name of the play set (this choice of game, program, files "
                                    "and options):"),
                     QStringLiteral("Save as Play Set"), offeredSetName(choice));
    if (!name) return;
    PlaySetStore store(folder);
    const PlaySetStore::Change saved =
        store.save(setOfChoice(*name, choice, state, map, order), PlaySetStore::Mode::New);
    if (!saved.ok) host.MessageBox(saved.message, Buttons::Ok, kTitle);
}

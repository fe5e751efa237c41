/*
 * Lets a stored play set stand in for the window's own choice in a network run. The drop-down
 * carries each set's name as item data, and that name is looked up in the store again whenever a
 * run is planned or started, so a set removed meanwhile is noticed. Planning and starting both
 * build the run through setRun, so they combine set and window in the same way.
 */
#include "app/multiplayer_tab/network_play_set.h"

#include <QComboBox>
#include <QLabel>

#include "app/classic_controls.h"
#include "app/font_families.h"
#include "app/multiplayer_tab/multiplayer_view.h"
#include "launch/set_run_window.h"
#include "platform/host.h"
#include "sets/play_set_store.h"
#include "sets/set_run.h"

using namespace classic;

namespace {

// Only the text shown: the row is known by its empty data, so a set that is itself called "(none)"
// can still be chosen.
const QString kNoSet = QStringLiteral("(none)");

// The sets live beside the settings file the window reads.
PlaySetStore storeOf(const LauncherState& state) {
    return PlaySetStore(setsFolderBeside(state.inifile));
}

}  // namespace

void buildPlaySetChooser(MultiplayerView& view, QWidget* page) {
    view.lblplayset = label(page, "lblplayset", "Play set:", 120, 2940, 1215, 255);
    view.lblplayset->setFont(classicFont("Arial", QFont::AnyStyle, 8.25, true));
    view.cboplayset = combo(page, "cboplayset", {kNoSet}, "Play set:", 1440, 2940, 2415, 315);
    // The choice is read from the current row's data, which typed text would not change.
    view.cboplayset->setEditable(false);
    view.cboplayset->setCurrentIndex(0);
    view.cboplayset->setToolTip(
        QStringLiteral("A play set's files, in its load order, and its options for the network "
                       "game, so every player starts the same files; the first line takes the "
                       "window's choice"));
    view.lblplayset->setBuddy(view.cboplayset);
}

void fillPlaySetChooser(MultiplayerView& view, const LauncherState& state) {
    QComboBox* box = view.cboplayset;
    // Read before clear(), which drops the current row and its data with it.
    const QString chosen = chosenPlaySetName(view);
    QStringList names;
    for (const PlaySet& set : storeOf(state).list()) names.append(set.name);
    // Refilling moves the current index, so listeners may be called halfway; they then find an
    // empty name, which counts as no set chosen.
    box->clear();
    box->addItem(kNoSet, QString());
    for (const QString& name : names) box->addItem(name, name);
    // With rows (none), A and B and B chosen, findData gives 2; if B has gone it gives -1 and row
    // 0 is taken.
    const int at = chosen.isEmpty() ? 0 : box->findData(chosen);
    box->setCurrentIndex(at < 0 ? 0 : at);
}

QString chosenPlaySetName(const MultiplayerView& view) {
    // The box is null until the tab is built, and that too counts as no set chosen.
    return view.cboplayset ? view.cboplayset->currentData().toString() : QString();
}

namespace {

NetworkSetRun setRun(const PlaySet& set, const NetworkRun& window, const LauncherState& state) {
    // The set supplies the selection and the state; the player's profile and the endpoint stay the
    // window's.
    SetRunInput in = setRunInput(set, state);
    return {
        .run = {.selection = in.selection, .profile = window.profile, .endpoint = window.endpoint},
        .state = in.state};
}

}  // namespace

std::optional<NetworkSetRun> networkSetRun(const MultiplayerView& view, const NetworkRun& window,
                                           const LauncherState& state) {
    const QString name = chosenPlaySetName(view);
    if (name.isEmpty()) return std::nullopt;
    const std::optional<PlaySet> set = storeOf(state).find(name);
    // A vanished set gives the same empty result as no choice; startNetworkSet is the one that
    // tells them apart.
    if (!set) return std::nullopt;
    return setRun(*set, window, state);
}

bool startNetworkSet(const MultiplayerView& view, const NetworkRun& window,
                     const LauncherState& state, Host& host, RunWindow& runWindow,
                     NetworkStart start) {
    const QString name = chosenPlaySetName(view);
    if (name.isEmpty()) return false;
    PlaySetStore store = storeOf(state);
    const std::optional<PlaySet> set = store.find(name);
    if (!set) {
        host.MessageBox(QStringLiteral("There is no play set named \"%1\" any more: nothing was "
                                       "started. Choose another on the Multiplayer tab.")
                            .arg(name),
                        Buttons::Ok, QStringLiteral("Tarvolin"));
        // True means the click has been dealt with, not that a game started: on false the caller
        // goes on with the window's own run.
        return true;
    }
    if (const QString gone = goneSetMessage(*set); !gone.isEmpty()) {
        host.MessageBox(gone, Buttons::Ok, QStringLiteral("Tarvolin"));
        return true;
    }
    // A local copy that start may change freely; it and setWindow end with this call, so start
    // must not keep references to them.
    NetworkSetRun run = setRun(*set, window, state);
    SetRunWindow setWindow(runWindow);
    start(run.run, run.state, host, setWindow);
    // A sets file that can not be written costs the game nothing.
    store.markUsed(set->name);
    return true;
}

// The Play Sets menu, its dialogs and the level list's "Load Order…", connected to the window.
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/command_line_view.h"
#include "app/frmd2fe.h"
#include "app/play_sets/continue_item.h"
#include "app/play_sets/load_order_dialog.h"
#include "app/play_sets/manage_dialog.h"
#include "app/play_sets/set_run_place.h"
#include "app/run_readers.h"
#include "app/wiring.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "sets/play_set_store.h"
#include "sets/set_shortcut.h"

SetRunPlace setRunPlace(frmd2fe& form) {
    return {.host = form.host,
            .state = form.state,
            .window = form,
            .view = form.playSetsView,
            .holdLine = [&form](const SetRunInput& input) -> std::shared_ptr<void> {
                return std::make_shared<HeldCommandLine>(form.commandLine, form, form.state,
                                                         input.selection, input.state);
            }};
}

namespace {

// The sets are read when the menu opens, never before: a launcher with a thousand sets starts
// as fast as one with none. A set's item starts it; continueItem adds "Continue <name>" after it.
void fillMenu(PlaySetsView& view, const LauncherState& state,
              const std::function<void(const PlaySet&)>& start, const SetItemsAdder& continueItem) {
    const QString folder = setsFolder(state);
    const PlaySetStore::Contents read =
        folder.isEmpty() ? PlaySetStore::Contents{} : PlaySetStore(folder).contents();
    fillSetItems(view, read.sets, start, continueItem);
    view.mnurunagain->setEnabled(view.lastRun.has_value() || read.lastRun.has_value());
    view.lastRunKnown = true;
}

// "Load Order…" of the window's choice: the order held for it, or the list's own to begin
// with. It holds for that choice's runs until the choice changes; orderGiven follows a new one.
void orderCurrentChoice(const LevelView& levels, PlaySetsView& view, QWidget* parent,
                        std::function<void()> orderGiven) {
    const LevelSelection listed = listedChoice(levels);
    if (listed.names.isEmpty()) return;
    const std::optional<LoadOrder>& held = view.heldOrder;
    const LoadOrder start = held && orderFits(listed, *held) ? *held : loadOrderOf(listed);
    askLoadOrder(parent, start.files,
                 [&view, folder = listed.folder,
                  orderGiven = std::move(orderGiven)](const QList<SetFile>& files) {
                     view.heldOrder = LoadOrder{folder, files};
                     orderGiven();
                 });
}

}  // namespace

void wirePlaySets(frmd2fe& form) {
    PlaySetsView& view = form.playSetsView;
    buildPlaySetsMenu(view, form.menuBar(), form.mnuhelp);
    view.shortcutWriter = writeSetShortcut;
    QObject::connect(view.mnuplaysets, &QMenu::aboutToShow, &form, [&form] {
        // "Continue <name>" after each set's item: the set's run loading its newest save.
        const SetItemsAdder continueItem = [&form](QMenu& menu, const PlaySet& set) {
            addContinueItem(menu, set, form.state, [&form, set](const SetRunInput& input) {
                SetRunPlace place = setRunPlace(form);
                startPlaySet(place, set, input.state.load);
            });
        };
        fillMenu(
            form.playSetsView, form.state,
            [&form](const PlaySet& set) {
                SetRunPlace place = setRunPlace(form);
                startPlaySet(place, set);
            },
            continueItem);
    });
    QObject::connect(view.mnusaveset, &QAction::triggered, &form, [&form] {
        saveAsPlaySet(form.host, form.state, form.shownSelection(), chosenMap(form.mapChoice),
                      form.playSetsView.heldOrder);
    });
    QObject::connect(view.mnumanagesets, &QAction::triggered, &form, [&form] {
        openPlaySetsManager(form.host, setsFolder(form.state), form.playSetsView.shortcutWriter,
                            &form);
    });
    QObject::connect(view.mnuloadorder, &QAction::triggered, &form, [&form] {
        orderCurrentChoice(form.levelView, form.playSetsView, &form,
                           [&form] { showPlannedLine(form.commandLine, form, form.state); });
    });
    QObject::connect(view.mnurunagain, &QAction::triggered, &form, [&form] {
        SetRunPlace place = setRunPlace(form);
        runAgain(place);
    });
    // The level list's right click opens the Options menu: it offers the order of the list's
    // choice too, after "Refresh Wad List".
    const QList<QAction*> options = form.mnuoptions->actions();
    const qsizetype refresh = options.indexOf(form.mnurefresh);
    form.mnuoptions->insertAction(options.value(refresh + 1), view.mnuloadorder);
    // A new choice has the list's order until it is given another; with none chosen there is
    // no order to give.
    view.mnuloadorder->setEnabled(false);
    auto dropOrder = [&form] {
        form.playSetsView.heldOrder.reset();
        form.playSetsView.mnuloadorder->setEnabled(form.File1->selectionModel()->hasSelection());
    };
    QObject::connect(form.File1->selectionModel(), &QItemSelectionModel::selectionChanged, &form,
                     dropOrder);
    QObject::connect(form.File1->model(), &QAbstractItemModel::modelReset, &form, dropOrder);
    QObject::connect(form.Dir1, &DirList::Change, &form, dropOrder);
    // Run Again's shortcut works before the menu was ever opened: once the start-up has found
    // the settings, a sets file is taken to hold a run (the menu reads it when it opens).
    QTimer::singleShot(0, &form, [&form] {
        PlaySetsView& view = form.playSetsView;
        if (!view.lastRunKnown) view.mnurunagain->setEnabled(mayHaveLastRun(view, form.state));
    });
}

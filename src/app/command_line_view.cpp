#include "app/command_line_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/command_line_row.h"
#include "app/frmd2fe.h"
#include "app/line_tip.h"
#include "app/multiplayer_tab/network_play_set.h"
#include "app/window_links.h"
#include "app/wiring.h"
#include "games/game_table.h"
#include "launch/planned_start.h"
#include "multiplayer/network_launch.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"

namespace {
// What the empty line says: which game is chosen but not set up, or that none is chosen.
QString emptyLineNote(const WindowLinks& window, const LauncherState& state) {
    const GameProfile* game = gameBySection(state.nameofgame);
    if (!game) return QStringLiteral("Choose a game to see the command line it starts");
    const bool setUp = state.gameexe != "nogame" && !state.gameexe.isEmpty();
    if (setUp && window.showsMultiplayerTab())
        return QStringLiteral(
            "Choose a connection the game plays over to see the network command line");
    return QStringLiteral("%1 is not set up: pick its program on the Setup tab and save it")
        .arg(window.gameCaption(*game));
}

// The line of the run that the visible tab's button starts: the network one on the
// Multiplayer tab (set-up tools and COMMIT never read response files), else the one-player one.
// The Multiplayer tab is read only while it is shown, so it is built by then; the selection
// only when the button would start something.
QString visibleTabLine(const WindowLinks& window, LauncherState& state) {
    if (window.showsMultiplayerTab()) {
        // With a play set chosen on the tab, the line its run starts from the set.
        const NetworkRun run = window.shownNetworkRun();
        if (std::optional<NetworkSetRun> set = window.shownNetworkSet(run))
            return shownLine(plannedNetworkStartLine(set->run, set->state), LongTail::Refuse,
                             set->state);
        return shownLine(plannedNetworkStartLine(run, state), LongTail::Refuse, state);
    }
    return plansAStart(state) ? shownStartLine(window.shownSelection(), state) : QString();
}

// What the one-player line leaves out of the choice (a Build port's missing switches, the maps
// after its first), as the line's tip.
QString lineNotes(const WindowLinks& window, const LauncherState& state) {
    // Only a Build-engine run that would start reads the selection for them.
    if (window.showsMultiplayerTab() || state.gametype.isEmpty() || !plansAStart(state)) return {};
    return plannedStartNotes(window.shownSelection(), state).join(u'\n');
}

void copyLine(const CommandLineRow& row) {
    QGuiApplication::clipboard()->setText(row.txtcmdline->text());
}

// Whether the control sits on a tab that is built when first shown: its changes are followed
// from then on.
bool onLaterTab(const QTabWidget* tabs, const QWidget* w) {
    for (int tab : {frmd2fe::kMultiplayerTab, frmd2fe::kSetupTab, frmd2fe::kAboutTab})
        if (tabs->widget(tab)->isAncestorOf(w)) return true;
    return false;
}

// Every control below root that feeds a launch: its change comes after the control's own
// action, which was connected first, so the view sees the state that action left.
void followControls(frmd2fe& form, QWidget* root, bool skipLaterTabs) {
    auto update = [&form] { showPlannedLine(form.commandLine, form, form.state); };
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (skipLaterTabs && onLaterTab(form.SSTab1, b)) continue;
        QObject::connect(b, &QAbstractButton::toggled, &form, update);
        QObject::connect(b, &QAbstractButton::clicked, &form, update);
    }
    // Not the hidden WAD list holder: the Doom-engine run fills it while the state's wad also
    // holds the list, until the run has started and empties wad again.
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        if (skipLaterTabs && onLaterTab(form.SSTab1, box)) continue;
        if (box != form.txtcmdline && box->objectName() != QLatin1String("txtfindwads"))
            QObject::connect(box, &QLineEdit::textChanged, &form, update);
    }
}

void followChanges(frmd2fe& form) {
    auto update = [&form] { showPlannedLine(form.commandLine, form, form.state); };
    followControls(form, form.surface, true);
    for (int tab : {frmd2fe::kMultiplayerTab, frmd2fe::kSetupTab, frmd2fe::kAboutTab})
        form.whenTabBuilt(tab,
                          [&form, tab] { followControls(form, form.SSTab1->widget(tab), false); });
    QObject::connect(form.File1->selectionModel(), &QItemSelectionModel::selectionChanged, &form,
                     update);
    QObject::connect(form.File1->model(), &QAbstractItemModel::modelReset, &form, update);
    QObject::connect(form.Dir1, &DirList::Change, &form, update);
    QObject::connect(form.SSTab1, &QTabWidget::currentChanged, &form, update);
    for (QAction* a : form.findChildren<QAction*>())
        if (a != form.mnucopycmd) QObject::connect(a, &QAction::triggered, &form, update);
}
}  // namespace

void showPlannedLine(CommandLineRow& row, const WindowLinks& window, LauncherState& state) {
    if (row.held > 0) return;
    const QString line = visibleTabLine(window, state);
    setLineTipPart(row.txtcmdline, LineTipPart::PortLine, lineNotes(window, state));
    if (row.txtcmdline->text() != line) {
        row.txtcmdline->setText(line);
        row.txtcmdline->setCursorPosition(0);
    }
    if (line.isEmpty()) row.txtcmdline->setPlaceholderText(emptyLineNote(window, state));
    row.btncopycmd->setEnabled(!line.isEmpty());
    row.mnucopycmd->setEnabled(!line.isEmpty());
}

HeldCommandLine::HeldCommandLine(CommandLineRow& row, const WindowLinks& window,
                                 LauncherState& state)
    : row_(row), window_(window), state_(state) {
    ++row_.held;
}

HeldCommandLine::HeldCommandLine(CommandLineRow& row, const WindowLinks& window,
                                 LauncherState& state, const RunSelection& in,
                                 LauncherState runState)
    : HeldCommandLine(row, window, state) {
    const QString line = shownStartLine(in, runState);
    row_.txtcmdline->setText(line);
    row_.txtcmdline->setCursorPosition(0);
    setLineTipPart(row_.txtcmdline, LineTipPart::PortLine,
                   plannedStartNotes(in, runState).join(u'\n'));
}

HeldCommandLine::~HeldCommandLine() {
    if (--row_.held == 0) showPlannedLine(row_, window_, state_);
}

void wireCommandLineView(frmd2fe& form) {
    const CommandLineRow& row = form.commandLine;
    QObject::connect(form.btncopycmd, &QPushButton::clicked, &form, [&row] { copyLine(row); });
    QObject::connect(form.mnucopycmd, &QAction::triggered, &form, [&row] { copyLine(row); });
    followChanges(form);
    showPlannedLine(form.commandLine, form, form.state);
}

#include "app/command_line_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/frmd2fe.h"
#include "app/line_tip.h"
#include "app/multiplayer_tab/network_play_set.h"
#include "app/run_readers.h"
#include "app/wiring.h"
#include "games/game_table.h"
#include "launch/planned_start.h"
#include "multiplayer/network_launch.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"

namespace {
// What the empty line says: which game is chosen but not set up, or that none is chosen.
QString emptyLineNote(const frmd2fe& form) {
    const GameProfile* game = gameBySection(form.state.nameofgame);
    if (!game) return QStringLiteral("Choose a game to see the command line it starts");
    const bool setUp = form.state.gameexe != "nogame" && !form.state.gameexe.isEmpty();
    if (setUp && form.SSTab1->currentIndex() == frmd2fe::kMultiplayerTab)
        return QStringLiteral(
            "Choose a connection the game plays over to see the network command line");
    const QString caption = form.gameOption(*game)->text().remove(u'&');
    return QStringLiteral("%1 is not set up: pick its program on the Setup tab and save it")
        .arg(caption);
}

// The line of the run that the visible tab's button starts: the network one on the
// Multiplayer tab (set-up tools and COMMIT never read response files), else the one-player one.
// The Multiplayer tab is read only while it is shown, so it is built by then; the selection
// only when the button would start something.
QString visibleTabLine(frmd2fe& form) {
    if (form.SSTab1->currentIndex() == frmd2fe::kMultiplayerTab) {
        // With a play set chosen on the tab, the line its run starts from the set.
        const NetworkRun run = networkRun(form);
        if (std::optional<NetworkSetRun> set =
                networkSetRun(form.multiplayerTab(), run, form.state))
            return shownLine(plannedNetworkStartLine(set->run, set->state), LongTail::Refuse,
                             set->state);
        return shownLine(plannedNetworkStartLine(run, form.state), LongTail::Refuse, form.state);
    }
    return plansAStart(form.state) ? shownStartLine(selection(form), form.state) : QString();
}

// What the one-player line leaves out of the choice (a Build port's missing switches, the maps
// after its first), as the line's tip.
QString lineNotes(frmd2fe& form) {
    // Only a Build-engine run that would start reads the selection for them.
    if (form.SSTab1->currentIndex() == frmd2fe::kMultiplayerTab || form.state.gametype.isEmpty() ||
        !plansAStart(form.state))
        return {};
    return plannedStartNotes(selection(form), form.state).join(u'\n');
}

void showPlannedLine(frmd2fe& form) {
    if (form.heldCommandLine > 0) return;
    const QString line = visibleTabLine(form);
    setLineTipPart(form.txtcmdline, LineTipPart::PortLine, lineNotes(form));
    if (form.txtcmdline->text() != line) {
        form.txtcmdline->setText(line);
        form.txtcmdline->setCursorPosition(0);
    }
    if (line.isEmpty()) form.txtcmdline->setPlaceholderText(emptyLineNote(form));
    form.btncopycmd->setEnabled(!line.isEmpty());
    form.mnucopycmd->setEnabled(!line.isEmpty());
}

void copyLine(const frmd2fe& form) {
    QGuiApplication::clipboard()->setText(form.txtcmdline->text());
}

// Whether the control sits on a tab that is built when first shown: its changes are followed
// from then on.
bool onLaterTab(const frmd2fe& form, const QWidget* w) {
    for (int tab : {frmd2fe::kMultiplayerTab, frmd2fe::kSetupTab, frmd2fe::kAboutTab})
        if (form.SSTab1->widget(tab)->isAncestorOf(w)) return true;
    return false;
}

// Every control below root that feeds a launch: its change comes after the control's own
// action, which was connected first, so the view sees the state that action left.
void followControls(frmd2fe& form, QWidget* root, bool skipLaterTabs) {
    auto update = [&form] { showPlannedLine(form); };
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (skipLaterTabs && onLaterTab(form, b)) continue;
        QObject::connect(b, &QAbstractButton::toggled, &form, update);
        QObject::connect(b, &QAbstractButton::clicked, &form, update);
    }
    // Not the hidden WAD list holder: the Doom-engine run fills it while the state's wad also
    // holds the list, until the run has started and empties wad again.
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        if (skipLaterTabs && onLaterTab(form, box)) continue;
        if (box != form.txtcmdline && box->objectName() != QLatin1String("txtfindwads"))
            QObject::connect(box, &QLineEdit::textChanged, &form, update);
    }
}

void followChanges(frmd2fe& form) {
    auto update = [&form] { showPlannedLine(form); };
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

HeldCommandLine::HeldCommandLine(frmd2fe& form) : form_(form) { ++form_.heldCommandLine; }

HeldCommandLine::HeldCommandLine(frmd2fe& form, const RunSelection& in, LauncherState state)
    : form_(form) {
    ++form_.heldCommandLine;
    const QString line = shownStartLine(in, state);
    form_.txtcmdline->setText(line);
    form_.txtcmdline->setCursorPosition(0);
    setLineTipPart(form_.txtcmdline, LineTipPart::PortLine,
                   plannedStartNotes(in, state).join(u'\n'));
}

void showCommandLineAgain(frmd2fe& form) { showPlannedLine(form); }

HeldCommandLine::~HeldCommandLine() {
    if (--form_.heldCommandLine == 0) showPlannedLine(form_);
}

void wireCommandLineView(frmd2fe& form) {
    QObject::connect(form.btncopycmd, &QPushButton::clicked, &form, [&form] { copyLine(form); });
    QObject::connect(form.mnucopycmd, &QAction::triggered, &form, [&form] { copyLine(form); });
    followChanges(form);
    showPlannedLine(form);
}

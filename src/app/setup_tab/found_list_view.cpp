/*
 * Fills the list of found programs for the chosen game and carries a chosen line over to the
 * folder list, the program list and the data file box. show and offer start the search and fill
 * the list at once, and fill runs again when the search finishes. Each program line keeps its
 * paths as item data, which the other methods compare with the controls to tell whether these
 * still show that choice. The user can change the same controls directly, so only values that
 * still match the line are taken back.
 */
#include "app/setup_tab/found_list_view.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "app/setup_tab/game_location_setup.h"
#include "app/setup_tab/setup_view.h"
#include "app/window_links.h"
#include "engines/data_file_check.h"
#include "engines/engine_table.h"
#include "engines/found_list.h"
#include "games/game_table.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "shared/launcher_state.h"

namespace {
// Notes carry neither role, so an empty program marks a line that can not be chosen.
constexpr int kProgramRole = Qt::UserRole;
constexpr int kIwadRole = Qt::UserRole + 1;

// A line that tells something and can not be chosen.
void addNote(QListWidget& list, const QString& text) {
    auto* item = new QListWidgetItem(text, &list);
    item->setData(Qt::AccessibleTextRole, text);
    // Enabled but not selectable: the text is not greyed, and a click on it still arrives at
    // choose, which turns it away for its empty program.
    item->setFlags(Qt::ItemIsEnabled);
}

}  // namespace

FoundListView::FoundListView(QObject* owner, std::function<SetupView&()> setupTab,
                             const LauncherState& state)
    : QObject(owner), setupTab_(std::move(setupTab)), state_(state) {
    connect(&search_, &EngineSearch::finished, this, &FoundListView::fill);
}

void FoundListView::show() {
    search_.start();
    fill();
}

void FoundListView::offer() {
    // Set before show, because the findings may be there already and fill then chooses the line
    // within this call.
    chooseBestFor_ = state_.nameofgame;
    show();
}

void FoundListView::fill() {
    // The Setup tab may not be built yet; it fills the list when it is shown.
    const SetupView& tab = setupTab_();
    if (!tab.lstfound) return;
    QListWidget& list = *tab.lstfound;
    const QString game = state_.nameofgame;
    const Findings* findings = search_.findings();
    const bool chooseBest = !chooseBestFor_.isEmpty() && chooseBestFor_ == game;
    // The same game with the same search state keeps the list and the user's row. The arrival of
    // findings makes shownFindings_ differ, and a waiting offer forces a refill too.
    if (list.count() > 0 && game == shownGame_ && (findings != nullptr) == shownFindings_ &&
        !chooseBest)
        return;
    // The line chosen for the game before is no choice for this one: a save would store that
    // game's program here.
    if (game != shownGame_) dropChoice();
    shownGame_ = game;
    shownFindings_ = findings != nullptr;
    // Holds until the function returns, so neither clearing nor filling the list sends
    // currentRowChanged to choose.
    const QSignalBlocker quiet(list);
    list.clear();
    // Returning here leaves chooseBestFor_ set, so an offer made during the search is still
    // waiting when the search finishes.
    if (!findings) {
        addNote(list, QStringLiteral("Looking for games on this computer..."));
        return;
    }
    if (game.isEmpty()) {
        addNote(list, QStringLiteral("Choose a game to see what was found for it."));
        return;
    }
    const std::vector<FoundEntry> entries = foundEntries(*findings, game);
    if (entries.empty())
        addNote(list,
                QStringLiteral("Nothing for %1 was found on this computer.").arg(gameName(game)));
    for (const FoundEntry& e : entries) {
        auto* item = new QListWidgetItem(e.shown, &list);
        item->setData(kProgramRole, e.program);
        item->setData(kIwadRole, e.iwad);
        // The whole line, for the tip and for assistive tools, which read it as one.
        item->setData(Qt::AccessibleTextRole, e.line);
        item->setToolTip(e.line + u'\n' + QDir::toNativeSeparators(e.program) +
                         (e.iwad.isEmpty() ? QString() : "\n" + QDir::toNativeSeparators(e.iwad)));
    }
    // An offer for another game, made while the search ran, is gone with that game.
    chooseBestFor_.clear();
    if (chooseBest && !entries.empty()) {
        // The first entry is taken as the best, so the order from foundEntries matters. With the
        // list's signals blocked, setting the row applies nothing, hence the direct call to
        // choose.
        list.setCurrentRow(0);
        choose(0);
    }
}

void FoundListView::choose(int row) {
    SetupView& tab = setupTab_();
    const QListWidgetItem* item = tab.lstfound->item(row);
    // Row -1, sent when the list loses its current line, has no item.
    if (!item) return;
    const QString program = item->data(kProgramRole).toString();
    if (program.isEmpty()) return;
    const QFileInfo file(program);
    // A program in the folder the lists show leaves them as they are.
    if (QDir::fromNativeSeparators(tab.Dir2->path()) != file.path())
        showSetupFolder(tab, QDir::toNativeSeparators(file.path()));
    // Looked up after the folder has been shown, so that the index belongs to the files listed
    // now. A name not in the list leaves the current row alone.
    const int index = tab.File3->indexOf(file.fileName());
    if (index >= 0) tab.File3->setCurrentRow(index);
    // A line without a data file empties the box, so the file of an earlier choice does not stay
    // with this program.
    tab.txtiwad->setText(QDir::toNativeSeparators(item->data(kIwadRole).toString()));
}

void FoundListView::setupFolderChanged() {
    const SetupView& tab = setupTab_();
    const QListWidgetItem* item = tab.lstfound->currentItem();
    if (!item) return;
    const QString program = item->data(kProgramRole).toString();
    // Both sides are compared with forward slashes: on Windows, C:\Games in Dir2 becomes C:/Games,
    // the path of C:/Games/play.exe. A move to the program's own folder, such as choose makes,
    // therefore keeps the line.
    if (program.isEmpty() ||
        QDir::fromNativeSeparators(tab.Dir2->path()) == QFileInfo(program).path())
        return;
    // A data file the user has put in the box since then stays.
    if (tab.txtiwad->text() == QDir::toNativeSeparators(item->data(kIwadRole).toString()))
        tab.txtiwad->clear();
    const QSignalBlocker quiet(tab.lstfound);
    // With no current line chosenProgram is empty, so a later save is not taken for one of a found
    // program.
    tab.lstfound->setCurrentRow(-1);
}

// Must run before the list is cleared, since it reads the paths from the current item.
void FoundListView::dropChoice() {
    const SetupView& tab = setupTab_();
    const QListWidgetItem* item = tab.lstfound->currentItem();
    if (!item) return;
    const QFileInfo program(item->data(kProgramRole).toString());
    // Name and folder must both match, so a program the user has picked since stays selected.
    if (tab.File3->selectedName() == program.fileName() &&
        QDir::fromNativeSeparators(tab.Dir2->path()) == program.path()) {
        // Selection and current index are separate in a Qt view, so both are reset.
        tab.File3->clearSelection();
        tab.File3->setCurrentIndex(QModelIndex());
    }
    if (!item->data(kIwadRole).toString().isEmpty() &&
        tab.txtiwad->text() == QDir::toNativeSeparators(item->data(kIwadRole).toString()))
        tab.txtiwad->clear();
    const QSignalBlocker quiet(tab.lstfound);
    tab.lstfound->setCurrentRow(-1);
}

QString FoundListView::chosenProgram() const {
    const QListWidgetItem* item = setupTab_().lstfound->currentItem();
    return item ? item->data(kProgramRole).toString() : QString();
}

void offerFoundPrograms(FoundListView* found) {
    if (found) found->offer();
}

bool applyFoundChoice(const FoundListView* found, const QString& savedProgram, WindowLinks& window,
                      Host& host, const LauncherState& state) {
    if (!found) return false;
    const QString chosen = found->chosenProgram();
    // Only the separators are evened out; paths that differ in letter case count as different
    // programs.
    if (chosen.isEmpty() ||
        QDir::fromNativeSeparators(savedProgram) != QDir::fromNativeSeparators(chosen))
        return false;
    const GameProfile* game = gameBySection(state.nameofgame);
    if (!game) return false;
    window.chooseGame(*game);
    // Read after the game has been chosen again, so the message names the data file the state
    // holds from then on.
    const QString iwad = state.iwad;
    host.MessageBox(QStringLiteral("%1 is set up: \"%2\" starts %3%4.")
                        .arg(gameName(game->section), QString::fromLatin1(game->runCaption),
                             QFileInfo(chosen).fileName(),
                             iwad.isEmpty() ? QString() : " with " + QFileInfo(iwad).fileName()));
    return true;
}

// A cancel or a file with a problem leaves the box as it was. The path only goes into the box
// here; nothing is stored.
void btniwad_Click(SetupView& view, Host& host) {
    const QString path = host.chooseOpenFile(QStringLiteral("Choose the game's data file"),
                                             QStringLiteral("Game data (*.wad) | *.wad"));
    if (path.isEmpty()) return;
    // Another game's data is told at the save, where the game it is saved for is sure.
    if (const QString problem = dataFileProblem(path, QString()); !problem.isEmpty()) {
        host.MessageBox(problem, Buttons::Ok, QStringLiteral("Tarvolin"));
        return;
    }
    view.txtiwad->setText(QDir::toNativeSeparators(path));
}

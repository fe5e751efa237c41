#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/frmd2fe.h"
#include "app/game_frame/game_selection.h"
#include "app/level_tab/level_browser.h"
#include "app/multiplayer_tab/network_play_set.h"
#include "app/run_readers.h"
#include "app/setup_tab/found_list_view.h"
#include "app/setup_tab/game_location_setup.h"
#include "games/game_table.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"

void frmd2fe::chooseGame(const GameProfile& game) {
    SelectGame(gameFrame, game, *this, host, state);
}

void frmd2fe::offerFoundPrograms() { ::offerFoundPrograms(foundList); }

void frmd2fe::offerSetup() {
    SSTab1->setCurrentIndex(kSetupTab);
    offerFoundPrograms();
}

void frmd2fe::showDataFile(const QString& shown) { txtiwad->setText(shown); }

void frmd2fe::fitToGame(const GameProfile& game, const QString& levelFolder) {
    QPushButton* shown = runButton(game);
    shown->setText(game.runCaption);
    // The drive goes first: its change moves the folder list, which the level folder then
    // overrides.
    if (game.setsDrive) Drive1->setDrive(state.gamedrive);
    // Levels often sit in the game's own folder, which the folder list has then just read.
    if (showLevelFolder(levelFolder))
        showFolderIn(fileresponse, state.gamedir, *Dir1);
    else
        fileresponse->setPath(state.gamedir);
    QPushButton* hidden = shown == btnrun ? btnrunbuild : btnrun;
    shown->show();
    hidden->hide();
}

bool frmd2fe::showLevelFolder(const QString& folder) {
    return ::showLevelFolder(levelView, host, folder);
}

bool frmd2fe::showsMultiplayerTab() const { return SSTab1->currentIndex() == kMultiplayerTab; }

RunSelection frmd2fe::shownSelection() const {
    return selection(levelView, gameFrame, playSetsView.heldOrder);
}

NetworkRun frmd2fe::shownNetworkRun() const {
    return networkRun(levelView, gameFrame, playSetsView.heldOrder, multiplayerTab());
}

std::optional<NetworkSetRun> frmd2fe::shownNetworkSet(const NetworkRun& window) const {
    return networkSetRun(multiplayerTab(), window, state);
}

QString frmd2fe::gameCaption(const GameProfile& game) const {
    return gameOption(game)->text().remove(u'&');
}

EngineSearch& frmd2fe::engineSearch() { return foundList->search(); }

bool frmd2fe::setUpGameWith(const QString& program, const QString& dataFile) {
    if (!setUpFoundLine(setupTab(), state, host, program, dataFile)) return false;
    // What choosing the game again shows of its program, without moving the level lists.
    txtexe->setText(state.gameexe);
    fileresponse->setPath(state.gamedir);
    return true;
}

// Building a tab changes nothing a reader of the window sees, so a const window builds it too,
// as its controls' names (OnTab) do.
MultiplayerView& frmd2fe::multiplayerTab() const {
    const_cast<frmd2fe*>(this)->ensureTab(kMultiplayerTab);
    return const_cast<MultiplayerView&>(multiplayerView);
}

SetupView& frmd2fe::setupTab() const {
    const_cast<frmd2fe*>(this)->ensureTab(kSetupTab);
    return const_cast<SetupView&>(setupView);
}

AboutView& frmd2fe::aboutTab() const {
    const_cast<frmd2fe*>(this)->ensureTab(kAboutTab);
    return const_cast<AboutView&>(aboutView);
}

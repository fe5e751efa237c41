// What a run does to the main window: the RunWindow side of frmd2fe.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <iterator>

#include "app/frmd2fe.h"
#include "app/level_tab/level_browser.h"
#include "app/level_tab/map_chooser.h"
#include "app/recent_folders_menu.h"

// Adds the minimised flag to the current state, so a maximised window keeps its maximised flag.
void frmd2fe::minimize() { setWindowState(windowState() | Qt::WindowMinimized); }

QString frmd2fe::holdWadList(const QString& wadList) {
    // Using this Setup tab control builds the tab first if it has not been shown yet. The text is
    // read back, so the caller gets what the box really holds.
    txtfindwads->setText(wadList);
    return txtfindwads->text();
}

void frmd2fe::untick(OneShotBox box) {
    // In the order of OneShotBox.
    QCheckBox* GameFrameView::*const boxes[] = {
        &GameFrameView::chkextraparm,  &GameFrameView::chkrdemo,  &GameFrameView::chkpdemo,
        &GameFrameView::chknomonsters, &GameFrameView::chkfast,   &GameFrameView::chkrespawn,
        &GameFrameView::chkload,       &GameFrameView::chkusegrp, &GameFrameView::chkusecon,
    };
    // Nine entries, so chkusecon must be 8. This catches a changed count, not two entries swapped.
    static_assert(std::size(boxes) == static_cast<std::size_t>(OneShotBox::chkusecon) + 1);
    (gameFrame.*boxes[static_cast<int>(box)])->setChecked(false);
}

void frmd2fe::refreshLevelList() { mnurefresh_Click(levelView, host); }

void frmd2fe::recentFoldersChanged() {
    // Looked up by object name; without such a menu nothing is refilled.
    if (auto* menu = findChild<QMenu*>("mnurecent")) fillRecentMenu(menu, levelView, host, state);
}

void frmd2fe::showActive() {
    show();
    activateWindow();
}

// With no map chooser set, the answer is true and no question is asked.
bool frmd2fe::confirmMaps() { return !mapChoice || mapChoice->confirmRun(); }

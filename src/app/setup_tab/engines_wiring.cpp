#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/frmd2fe.h"
#include "app/setup_tab/found_list_view.h"
#include "app/wiring.h"
#include "games/game_table.h"
#include "platform/dir_list.h"
#include "platform/host.h"

namespace {
constexpr int kSetupTab = 2;

FoundListView* foundListOf(frmd2fe& form) {
    if (!form.foundList)
        form.foundList = new FoundListView(
            &form, [&form]() -> SetupView& { return form.setupTab(); }, form.state);
    return form.foundList;
}
}  // namespace

void wireEngines(frmd2fe& form) {
    FoundListView* view = foundListOf(form);
    // The folder the launcher started in, before any run changes to a game's folder.
    view->search().setOwnFolders({form.host.programFolder(), form.host.currentFolder()});
    QObject::connect(form.SSTab1, &QTabWidget::currentChanged, view, [view](int index) {
        if (index == kSetupTab) view->show();
    });
    // Connected after the game's selection, so its profile has been read: a Setup tab in view
    // shows what was found for the game.
    for (const GameProfile& game : kGames)
        QObject::connect(form.gameOption(game), &QRadioButton::toggled, view,
                         [&form, view](bool on) {
                             if (on && form.SSTab1->currentIndex() == kSetupTab) view->show();
                         });
}

void wireFoundList(frmd2fe& form) {
    FoundListView* view = foundListOf(form);
    QObject::connect(
        form.lstfound, &QListWidget::itemClicked, view,
        [&form, view](QListWidgetItem* item) { view->choose(form.lstfound->row(item)); });
    QObject::connect(form.lstfound, &QListWidget::currentRowChanged, view,
                     [view](int row) { view->choose(row); });
    QObject::connect(form.Dir2, &DirList::Change, view, [view] { view->setupFolderChanged(); });
    QObject::connect(form.btniwad, &QToolButton::clicked, view,
                     [&form] { btniwad_Click(form.setupTab(), form.host); });
}

/*
 * Ties the play set drop-down to the command line and refills it when its tab is opened.
 */
#include "app/multiplayer_tab/network_play_set_wiring.h"

#include <QComboBox>
#include <QTabWidget>

#include "app/command_line_view.h"
#include "app/frmd2fe.h"
#include "app/multiplayer_tab/multiplayer_view.h"
#include "app/multiplayer_tab/network_play_set.h"

void wirePlaySetChooser(frmd2fe& form) {
    MultiplayerView& view = form.multiplayerTab();
    // Filled before the connection below exists, so this first fill does not redraw the command
    // line; a later one does if the current index changes.
    fillPlaySetChooser(view, form.state);
    QObject::connect(view.cboplayset, &QComboBox::currentIndexChanged, &form,
                     [&form] { showPlannedLine(form.commandLine, form, form.state); });
    QObject::connect(form.SSTab1, &QTabWidget::currentChanged, &form, [&form, &view](int tab) {
        if (tab == frmd2fe::kMultiplayerTab) fillPlaySetChooser(view, form.state);
    });
}

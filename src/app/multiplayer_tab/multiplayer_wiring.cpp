#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "app/frmd2fe.h"
#include "app/multiplayer_tab/multiplayer_view.h"
#include "app/multiplayer_tab/network_play_set_wiring.h"
#include "app/multiplayer_tab/player_profile.h"
#include "app/run_readers.h"
#include "app/window_links.h"
#include "app/wiring.h"
#include "multiplayer/endpoint_setting.h"
#include "platform/host.h"

namespace {
void wireMultiplayerTab(MultiplayerView& view, WindowLinks& window, Host& host,
                        LauncherState& state, QObject* owner) {
    // The address and port come from the settings file when the tab is first needed, and go
    // back to it as they change (a box that is set to what the file holds writes nothing). A
    // file that can not be written is reported once, not at every key.
    const EndpointTexts stored = storedEndpoint(state.inifile, state.inibuf);
    view.txtaddress->setText(stored.address);
    view.txtport->setText(stored.port);
    auto keep = [&view, &host, &state, told = std::make_shared<bool>(false)] {
        QString reason;
        if (saveEndpoint(state.inifile, state.inibuf, endpointTexts(view), &reason) || *told)
            return;
        *told = true;
        host.MessageBox(
            QStringLiteral("The settings could not be saved in %1: %2").arg(state.inifile, reason),
            Buttons::Ok, QStringLiteral("Tarvolin"));
    };
    QObject::connect(view.txtaddress, &QLineEdit::textChanged, owner, keep);
    QObject::connect(view.txtport, &QLineEdit::textChanged, owner, keep);
    QObject::connect(view.btnsavem, &QPushButton::clicked, owner, [&view, &host, &state] {
        btnsavem_Click(view, state, host);
        QString reason;
        if (!saveEndpoint(state.inifile, state.inibuf, endpointTexts(view), &reason))
            host.MessageBox(QStringLiteral("The settings could not be saved in %1: %2")
                                .arg(state.inifile, reason),
                            Buttons::Ok, QStringLiteral("Tarvolin"));
    });
    // Only a pick from the list recalls a profile; typing a name does not.
    QObject::connect(view.cboname, &QComboBox::activated, owner,
                     [&view, &host, &state](int) { cboname_Click(view, state, host); });
    QObject::connect(view.btnplay, &QPushButton::clicked, owner,
                     [&window] { window.run(WindowRun::DoomNetwork); });
    QObject::connect(view.btnbuildmulti, &QPushButton::clicked, owner,
                     [&window] { window.run(WindowRun::Commit); });
}
}  // namespace

void wireMultiplayer(frmd2fe& form) {
    // The controls are built when their tab is first shown.
    form.whenTabBuilt(frmd2fe::kMultiplayerTab, [&form] {
        wireMultiplayerTab(form.multiplayerTab(), form, form.host, form.state, &form);
        wirePlaySetChooser(form);
    });
}

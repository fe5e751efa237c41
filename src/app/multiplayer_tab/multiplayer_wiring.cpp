#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "app/frmd2fe.h"
#include "app/multiplayer_tab/network_play_set_wiring.h"
#include "app/multiplayer_tab/player_profile.h"
#include "app/run_readers.h"
#include "app/window_runs.h"
#include "app/wiring.h"
#include "multiplayer/endpoint_setting.h"
#include "platform/host.h"

namespace {
void wireMultiplayerTab(frmd2fe& form) {
    // The address and port come from the settings file when the tab is first needed, and go
    // back to it as they change (a box that is set to what the file holds writes nothing). A
    // file that can not be written is reported once, not at every key.
    const EndpointTexts stored = storedEndpoint(form.state.inifile, form.state.inibuf);
    form.txtaddress->setText(stored.address);
    form.txtport->setText(stored.port);
    auto keep = [&form, told = std::make_shared<bool>(false)] {
        QString reason;
        if (saveEndpoint(form.state.inifile, form.state.inibuf, endpointTexts(form), &reason) ||
            *told)
            return;
        *told = true;
        form.host.MessageBox(QStringLiteral("The settings could not be saved in %1: %2")
                                 .arg(form.state.inifile, reason),
                             Buttons::Ok, QStringLiteral("Tarvolin"));
    };
    QObject::connect(form.txtaddress, &QLineEdit::textChanged, &form, keep);
    QObject::connect(form.txtport, &QLineEdit::textChanged, &form, keep);
    QObject::connect(form.btnsavem, &QPushButton::clicked, &form, [&form] {
        btnsavem_Click(form.multiplayerTab(), form.state, form.host);
        QString reason;
        if (!saveEndpoint(form.state.inifile, form.state.inibuf, endpointTexts(form), &reason))
            form.host.MessageBox(QStringLiteral("The settings could not be saved in %1: %2")
                                     .arg(form.state.inifile, reason),
                                 Buttons::Ok, QStringLiteral("Tarvolin"));
    });
    // Only a pick from the list recalls a profile; typing a name does not.
    QObject::connect(form.cboname, &QComboBox::activated, &form,
                     [&form](int) { cboname_Click(form.multiplayerTab(), form.state, form.host); });
    QObject::connect(form.btnplay, &QPushButton::clicked, &form, [&form] { btnplay_Click(form); });
    QObject::connect(form.btnbuildmulti, &QPushButton::clicked, &form,
                     [&form] { btnbuildmulti_Click(form); });
    wirePlaySetChooser(form);
}
}  // namespace

void wireMultiplayer(frmd2fe& form) {
    // The controls are built when their tab is first shown.
    form.whenTabBuilt(frmd2fe::kMultiplayerTab, [&form] { wireMultiplayerTab(form); });
}

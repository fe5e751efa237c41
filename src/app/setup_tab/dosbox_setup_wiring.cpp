/*
 * Connects the Setup tab's DOSBox controls to their handlers once that tab is built, after the
 * stored choices have been loaded into them.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "app/setup_tab/dosbox_setup.h"
#include "app/setup_tab/setup_view.h"
#include "app/wiring.h"

namespace {
// The slots hold view, state and host by reference, so these must live as long as the owner does.
void wireDosboxControls(SetupView& view, LauncherState& state, Host& host, QObject* owner) {
    loadDosboxSetup(view, state);
    // editingFinished comes on Return or when the box loses focus, so the settings are not written
    // at each letter.
    QObject::connect(view.txtdosbox, &QLineEdit::editingFinished, owner,
                     [&view, &state, &host] { txtdosbox_Change(view, state, host); });
    QObject::connect(view.btndosbox, &QPushButton::clicked, owner,
                     [&view, &state, &host] { btndosbox_Click(view, state, host); });
    QObject::connect(view.chkdosboxconf, &QCheckBox::toggled, owner,
                     [&view, &state, &host] { chkdosboxconf_Click(view, state, host); });
}
}  // namespace

void wireDosboxSetup(frmd2fe& form) {
    // The controls are built, and show the stored choices, when the Setup tab is first needed.
    form.whenTabBuilt(frmd2fe::kSetupTab, [&form] {
        wireDosboxControls(form.setupTab(), form.state, form.host, &form);
    });
}

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "app/setup_tab/dosbox_setup.h"
#include "app/wiring.h"

namespace {
void wireDosboxControls(frmd2fe& form) {
    frmd2fe* f = &form;
    loadDosboxSetup(form.setupTab(), form.state);
    QObject::connect(form.txtdosbox, &QLineEdit::editingFinished, f,
                     [f] { txtdosbox_Change(f->setupTab(), f->state, f->host); });
    QObject::connect(form.btndosbox, &QPushButton::clicked, f,
                     [f] { btndosbox_Click(f->setupTab(), f->state, f->host); });
    QObject::connect(form.chkdosboxconf, &QCheckBox::toggled, f,
                     [f] { chkdosboxconf_Click(f->setupTab(), f->state, f->host); });
}
}  // namespace

void wireDosboxSetup(frmd2fe& form) {
    // The controls are built, and show the stored choices, when the Setup tab is first needed.
    form.whenTabBuilt(frmd2fe::kSetupTab, [&form] { wireDosboxControls(form); });
}

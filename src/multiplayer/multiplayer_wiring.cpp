#include <QComboBox>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "app/wiring.h"
#include "multiplayer/player_profile.h"

void wireMultiplayer(frmd2fe& form) {
    QObject::connect(form.btnsavem, &QPushButton::clicked, &form,
                     [&form] { btnsavem_Click(form); });
    // Only a pick from the list recalls a profile; typing a name does not.
    QObject::connect(form.cboname, &QComboBox::activated, &form,
                     [&form](int) { cboname_Click(form); });
}

#include "launch/wad_list.h"

#include <QLineEdit>

#include "app/frmd2fe.h"
#include "launch/planned_start.h"
#include "platform/host.h"

void FindWads(frmd2fe& form) { FindWads(form, plannedPackFiles(form)); }

void FindWads(frmd2fe& form, const RunFiles& packs) {
    LauncherState& s = form.state;
    s.wad = plannedWadList(form, packs);
    form.txtfindwads->setText(s.wad);
    form.host.MessageBox(form.txtfindwads->text(), Buttons::Ok);
}

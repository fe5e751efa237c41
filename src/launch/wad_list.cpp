#include "launch/wad_list.h"

#include <QDir>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "launch/level_browser.h"
#include "platform/host.h"

void FindWads(frmd2fe& form) {
    LauncherState& s = form.state;
    // wad is empty here (each user empties it after use); whatever it holds stays in front.
    s.wad += levelEntries(selectedLevels(form), "WAD", QDir::separator());
    s.wad = "-file " + s.wad + u' ' + form.txtextrawads->text();
    form.txtfindwads->setText(s.wad);
    form.host.MessageBox(form.txtfindwads->text(), Buttons::Ok);
}

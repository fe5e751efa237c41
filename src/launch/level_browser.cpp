#include "launch/level_browser.h"

#include "app/frmd2fe.h"
#include "platform/dir_list.h"
#include "platform/host.h"

void showLevelFolder(frmd2fe& form, const QString& folder) {
    if (folder.isEmpty()) return;
    QString reason;
    if (!form.Dir1->setPath(folder, &reason))
        form.host.MessageBox(
            QStringLiteral("The level folder %1 can not be shown: %2").arg(folder, reason),
            Buttons::Ok, "Tarvolin");
}

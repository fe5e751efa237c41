#include <QLineEdit>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "app/wiring.h"
#include "launch/response_file.h"
#include "platform/file_list.h"

void wireResponseFiles(frmd2fe& form) {
    // The name box and its button sit on the Setup tab, built when it is first shown.
    form.whenTabBuilt(frmd2fe::kSetupTab, [&form] {
        QObject::connect(form.btnsaveresponse, &QPushButton::clicked, &form,
                         [&form] { SaveResponseFile(form); });
        QObject::connect(form.txtresname, &QLineEdit::textChanged, &form,
                         [&form] { txtresname_Change(form); });
    });
    QObject::connect(form.fileresponse, &FileList::DblClick, &form,
                     [&form] { RunResponseFile(form); });
}

#include <QLineEdit>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "app/wiring.h"
#include "launch/response_file.h"
#include "platform/file_list.h"

void wireResponseFiles(frmd2fe& form) {
    QObject::connect(form.btnsaveresponse, &QPushButton::clicked, &form,
                     [&form] { SaveResponseFile(form); });
    QObject::connect(form.txtresname, &QLineEdit::textChanged, &form,
                     [&form] { txtresname_Change(form); });
    QObject::connect(form.fileresponse, &FileList::DblClick, &form,
                     [&form] { RunResponseFile(form); });
}

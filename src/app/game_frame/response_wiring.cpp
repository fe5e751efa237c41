#include <QLineEdit>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "app/wiring.h"
#include "launch/launch_lines.h"
#include "platform/file_list.h"

void wireResponseFiles(frmd2fe& form) {
    // The name box and its button sit on the Setup tab, built when it is first shown.
    form.whenTabBuilt(frmd2fe::kSetupTab, [&form] {
        QObject::connect(form.btnsaveresponse, &QPushButton::clicked, &form,
                         [&form] { form.run(WindowRun::SaveResponseFile); });
        // The save button is captioned after the name typed.
        QObject::connect(form.txtresname, &QLineEdit::textChanged, &form, [&form] {
            form.btnsaveresponse->setText(responseButtonCaption(form.txtresname->text()));
        });
    });
    QObject::connect(form.fileresponse, &FileList::DblClick, &form,
                     [&form] { form.run(WindowRun::RunResponseFile); });
}

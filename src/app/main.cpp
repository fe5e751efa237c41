#include <QApplication>
#include <memory>

#include "app/frmd2fe.h"
#include "app/frmsplash.h"
#include "app/program_icon.h"
#include "platform/desktop_host.h"
#include "platform/own_arguments.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("tarvolin");
    app.setWindowIcon(programIcon());
    app.setDesktopFileName("tarvolin");
    DesktopHost host(ownArgumentText(argc, argv));

    std::unique_ptr<frmd2fe> form;
    frmSplash splash(host, [&] {
        form = std::make_unique<frmd2fe>(host);
        host.setDialogParent(form.get());
        if (form->Form_Load()) form->show();
    });
    splash.Form_Load();
    splash.show();
    splash.setFocus();
    const int code = app.exec();
    host.setDialogParent(nullptr);
    return code;
}

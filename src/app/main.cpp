#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/frmd2fe.h"
#include "app/frmsplash.h"
#include "app/program_icon.h"
#include "app/start_options.h"
#include "launch/pass_through.h"
#include "platform/command_line.h"
#include "platform/console_host.h"
#include "platform/desktop_host.h"
#include "platform/display_probe.h"
#include "platform/own_arguments.h"
#include "platform/path_text.h"

namespace {
// Without a display only the hand-over of a level file can run; the window cannot. The status
// says whether a game got the file: a script that runs the launcher learns of the failure.
int runWithoutDisplay(int& argc, char** argv, const QString& arguments, const QString& missing) {
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "tarvolin: can not show its window: %s\n", qPrintable(missing));
        return 1;
    }
    QCoreApplication app(argc, argv);
    app.setApplicationName("tarvolin");
    ConsoleHost host(arguments);
    return runPassThrough(host) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    // Every argument but the launcher's own options is the level file's: it is read before Qt
    // could take one of them (-reverse, -style ...) as an option of its own, and Qt gets the
    // program's name only.
    QString arguments = ownArgumentText(argc, argv);
    // The launcher's own options need no display and no Qt application; a plain start (no
    // arguments) does not even look.
    if (!arguments.isEmpty()) {
        const StartOptions options = readStartOptions(splitCommandLine(arguments), isPlainFile);
        if (options.action != StartAction::Launch) return runStartOption(options);
        if (options.taken > 0) arguments = argumentTextAfter(arguments, options.taken);
    }
    int qtArgc = 1;
    if (const QString missing = missingDisplay(); !missing.isEmpty())
        return runWithoutDisplay(qtArgc, argv, arguments, missing);

    QApplication app(qtArgc, argv);
    app.setApplicationName("tarvolin");
    app.setDesktopFileName("org.tarvolin.frontend");
    DesktopHost host(arguments);

    std::unique_ptr<frmd2fe> form;
    std::unique_ptr<frmSplash> splash;
    // The splash is drawn once and then shown from its picture in the user's cache folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    splash = std::make_unique<frmSplash>(
        host,
        [&] {
            // Handing a level file over never shows the main window, so it is not built.
            if (!arguments.isEmpty()) {
                runPassThrough(host);
                return;
            }
            if (!form) form = std::make_unique<frmd2fe>(host);
            host.setDialogParent(form.get());
            if (!form->Form_Load()) return;
            form->show();
            // The splash is gone for good once the main window is up: its window and what it
            // was drawn with need not stay (it is still handing over when this runs).
            QTimer::singleShot(0, &app, [&splash] { splash.reset(); });
        },
        nullptr, pictures);
    splash->Form_Load();
    splash->show();
    splash->setFocus();
    // What only the main window needs is made while the splash stands, once it is drawn: a
    // level file handed over never needs it. The window itself is built there too, hidden;
    // the thirtieth tick runs its load sequence and shows it. Fonts and window are two steps,
    // so that the splash's ticks come in between.
    if (arguments.isEmpty())
        QTimer::singleShot(20, splash.get(), [&app, &splash, &form, &host] {
            app.setWindowIcon(programIcon());
            frmd2fe::prepareFonts();
            // A folder it can not list makes the window say so as it is built: that message
            // waits until the splash has gone, as the window then does.
            QTimer::singleShot(0, splash.get(), [&form, &host] {
                const QFileInfo here(host.currentFolder());
                if (!form && here.isDir() && here.isReadable() && here.isExecutable())
                    form = std::make_unique<frmd2fe>(host);
            });
        });
    const int code = app.exec();
    host.setDialogParent(nullptr);
    return code;
}

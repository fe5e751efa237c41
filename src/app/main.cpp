#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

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
#include "sets/set_start.h"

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

// Before anything is shown: the set named, or one line on the standard error and status 2.
std::optional<PlaySet> namedSet(Host& host, const QString& name) {
    const PlaySetStore store = playSetStoreOf(host.programFolder());
    std::optional<PlaySet> set = store.find(name);
    if (!set) {
        QString reason;
        store.list(&reason);
        writeError(reason.isEmpty() ? missingSetText(name)
                                    : QStringLiteral("tarvolin: %1\n").arg(reason));
    }
    return set;
}

// --set NAME: the set started as a level handed over is, through the same hosts.
int startPlaySet(char** argv, const StartOptions& options, const QString& rest) {
    if (!rest.isEmpty()) {
        writeError(QStringLiteral("tarvolin: %1 takes one name; put a name with blanks in quotes "
                                  "(left over: %2)\n")
                       .arg(options.option, rest));
        return 2;
    }
    const QString& name = options.values.front();
    int qtArgc = 1;
    if (!missingDisplay().isEmpty()) {
        QCoreApplication app(qtArgc, argv);
        app.setApplicationName("tarvolin");
        ConsoleHost host{QString()};
        const std::optional<PlaySet> set = namedSet(host, name);
        if (!set) return 2;
        return runPlaySet(host, *set) ? 0 : 1;
    }
    QApplication app(qtArgc, argv);
    app.setApplicationName("tarvolin");
    app.setDesktopFileName("org.tarvolin.frontend");
    DesktopHost host{QString()};
    const std::optional<PlaySet> set = namedSet(host, name);
    if (!set) return 2;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    frmSplash splash(
        host, [&] { runPlaySet(host, *set); }, nullptr, pictures);
    splash.Form_Load();
    splash.show();
    splash.setFocus();
    const int code = app.exec();
    host.setDialogParent(nullptr);
    return code;
}

// --list-sets: the names, one a line.
int listPlaySets(char** argv) {
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    QString reason;
    QStringList names;
    for (const PlaySet& set : playSetStoreOf(QCoreApplication::applicationDirPath()).list(&reason))
        names.append(set.name);
    return printSetNames(names, reason);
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
        if (options.action == StartAction::PlaySet)
            return startPlaySet(argv, options, argumentTextAfter(arguments, options.taken));
        if (options.action == StartAction::ListSets) return listPlaySets(argv);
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

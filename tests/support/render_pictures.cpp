// Draws the main window (each of its four tabs) and the splash into PNG files, offscreen, so
// the layout can be looked at without a desktop: render_pictures <folder>.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

#include "app/frmd2fe.h"
#include "app/frmsplash.h"
#include "platform/desktop_host.h"

namespace {
bool save(QWidget& w, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (w.grab().save(path)) return true;
    QTextStream(stderr) << "can not write " << path << '\n';
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: render_pictures <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "can not make " << folder.path() << '\n';
        return 1;
    }
    DesktopHost host{QString()};
    bool ok = true;
    {
        frmSplash splash(host, {});
        splash.show();
        // Half-way through its dots, as the user sees it most of the time.
        for (int i = 0; i < 15; ++i) splash.Timer1_Timer();
        ok &= save(splash, folder, "splash.png");
    }
    {
        frmd2fe form(host);
        form.show();
        // Bring the credit line into the strip above the frames.
        for (int i = 0; i < 100; ++i) form.Timer1_Timer();
        for (int tab = 0; tab < form.SSTab1->count(); ++tab) {
            form.SSTab1->setCurrentIndex(tab);
            ok &= save(form, folder, QStringLiteral("main-tab%1.png").arg(tab));
        }
        form.hide();
    }
    return ok ? 0 : 1;
}

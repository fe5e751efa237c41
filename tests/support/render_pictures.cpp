// Draws the main window (each of its four tabs) and the splash into PNG files, offscreen, so
// the layout can be looked at without a desktop, and the program icon into tarvolin.ico, the
// icon of the Windows program file (data/tarvolin.ico): render_pictures <folder>.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/frmd2fe.h"
#include "app/frmsplash.h"
#include "app/program_icon.h"
#include "platform/desktop_host.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"

namespace {
bool save(QWidget& w, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (w.grab().save(path)) return true;
    QTextStream(stderr) << "can not write " << path << '\n';
    return false;
}
// An icon file with the program icon in the sizes Windows shows, each image kept as PNG (what
// icon files hold since Windows Vista).
bool saveIcon(const QDir& folder, const QString& name) {
    const QIcon icon = programIcon();
    const QList<int> sizes = {16, 24, 32, 48, 64, 128, 256};
    QList<QByteArray> images;
    for (int size : sizes) {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        // The largest size is drawn from the largest picture the icon holds.
        QImage image = icon.pixmap(size).toImage();
        if (image.width() != size)
            image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image.save(&png, "PNG");
        images << png.data();
    }
    QByteArray file;
    const auto put16 = [&](int v) { file.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    const auto put32 = [&](qsizetype v) {
        put16(int(v & 0xffff));
        put16(int((v >> 16) & 0xffff));
    };
    put16(0), put16(1), put16(int(sizes.size()));
    qsizetype offset = 6 + 16 * sizes.size();
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const char side = char(sizes[i] == 256 ? 0 : sizes[i]);
        file.append(side).append(side).append(char(0)).append(char(0));
        put16(1), put16(32), put32(images[i].size()), put32(offset);
        offset += images[i].size();
    }
    for (const QByteArray& image : images) file.append(image);
    QFile out(folder.filePath(name));
    if (out.open(QIODevice::WriteOnly) && out.write(file) == file.size()) return true;
    QTextStream(stderr) << "can not write " << out.fileName() << '\n';
    return false;
}
// A level folder with a few levels and their texts, Doom2 chosen and two levels picked, so the
// picture shows the window as it is used. The choice is made without running its handler,
// which would read a settings file this tool does not have.
void stage(frmd2fe& form, const QString& root) {
    const QString levels = root + "/DOOM2/LEVELS";
    QDir().mkpath(levels);
    for (const char* name : {"AV.WAD", "AV.TXT", "HR.WAD", "HR.TXT", "MM2.WAD", "REQUIEM.WAD",
                             "REQUIEM.TXT", "SCYTHE.WAD", "TNT.WAD"}) {
        QFile f(levels + '/' + name);
        if (!f.open(QIODevice::WriteOnly)) QTextStream(stderr) << "can not write " << name << '\n';
    }
    form.Dir1->setPath(levels);
    form.File1->setPath(levels);
    form.File2->setPath(levels);
    for (int row : {1, 4}) form.File1->select(row, true);
    form.optdoom2->blockSignals(true);
    form.optdoom2->setChecked(true);
    form.optdoom2->blockSignals(false);
    form.state.gameexe = root + "/DOOM2/DOOM2.EXE";
    form.state.gamedir = root + "/DOOM2";
    form.state.fast = " -fast";
    form.txtexe->setText(QDir::toNativeSeparators(root + "/DOOM2/DOOM2.EXE"));
    form.txtexe->setCursorPosition(0);
    form.btnrun->setText("Run Doom2");
    form.btnrunbuild->hide();
    form.chkfast->blockSignals(true);
    form.chkfast->setChecked(true);
    form.chkfast->blockSignals(false);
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
    bool ok = saveIcon(folder, "tarvolin.ico");
    {
        frmSplash splash(host, {});
        splash.show();
        // Half-way through its dots, as the user sees it most of the time.
        for (int i = 0; i < 15; ++i) splash.Timer1_Timer();
        ok &= save(splash, folder, "splash.png");
    }
    QTemporaryDir games(QDir::tempPath() + "/games-XXXXXX");
    {
        frmd2fe form(host);
        stage(form, games.path());
        form.show();
        // Bring the credit line into the strip above the frames.
        for (int i = 0; i < 130; ++i) form.Timer1_Timer();
        for (int tab = 0; tab < form.SSTab1->count(); ++tab) {
            form.SSTab1->setCurrentIndex(tab);
            ok &= save(form, folder, QStringLiteral("main-tab%1.png").arg(tab));
        }
        // Larger than classic, the lists and boxes take the room.
        form.SSTab1->setCurrentIndex(0);
        form.resize(1200, 900);
        ok &= save(form, folder, "main-large.png");
        form.hide();
    }
    return ok ? 0 : 1;
}

// The launcher's main window on the real desktop host, driven from its command line the way a
// user drives it, for the tests that need what one launcher left to be seen by the next:
//
//   launcher_session [type BOX TEXT]... [exit] [show BOX]...
//       type: clicks into the box named BOX (an object name), selects what it holds and types
//       TEXT key by key; exit: chooses File > Exit; show: prints "BOX=text" for the box.
//
// Copied into a program folder, it keeps its settings there as the launcher does.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <cstdio>

#include "app/frmd2fe.h"
#include "platform/desktop_host.h"

namespace {

QLineEdit* box(frmd2fe& form, const char* name) {
    // The boxes of the later tabs are built when their tab is first shown, as a user shows it.
    for (int tab = 0; tab < form.SSTab1->count(); ++tab)
        if (auto* found = form.SSTab1->widget(tab)->findChild<QLineEdit*>(name)) return found;
    for (int tab = 1; tab < form.SSTab1->count(); ++tab) {
        form.SSTab1->setCurrentIndex(tab);
        if (auto* found = form.findChild<QLineEdit*>(name)) return found;
    }
    return form.findChild<QLineEdit*>(name);
}

void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &down);
    QApplication::sendEvent(w, &up);
}

void type(QLineEdit* w, const QString& text) {
    w->setFocus(Qt::MouseFocusReason);
    press(w, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) press(w, Qt::Key_Delete, Qt::NoModifier);
    for (QChar c : text) press(w, 0, Qt::NoModifier, QString(c));
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    app.setApplicationName("tarvolin");
    DesktopHost host({});
    frmd2fe form(host);
    host.setDialogParent(&form);
    if (!form.Form_Load()) return 2;
    form.show();
    QApplication::processEvents();
    for (int i = 1; i < argc; ++i) {
        const QByteArray word = argv[i];
        if (word == "type" && i + 2 < argc) {
            QLineEdit* w = box(form, argv[i + 1]);
            if (!w) return std::fprintf(stderr, "no box %s\n", argv[i + 1]), 3;
            type(w, QString::fromLocal8Bit(argv[i + 2]));
            i += 2;
        } else if (word == "exit") {
            form.mnuexit->trigger();
            QApplication::processEvents();
        } else if (word == "show" && i + 1 < argc) {
            QLineEdit* w = box(form, argv[++i]);
            if (!w) return std::fprintf(stderr, "no box %s\n", argv[i]), 3;
            std::printf("%s=%s\n", argv[i], qPrintable(w->text()));
        } else {
            return std::fprintf(stderr, "can not read %s\n", argv[i]), 4;
        }
    }
    return 0;
}

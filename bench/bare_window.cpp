// A bare Qt window program: a main window with a tab control and nothing else. The memory
// benchmark holds the launcher against it.
#include "bare_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    buildBareWindow(window);
    window.show();
    return app.exec();
}

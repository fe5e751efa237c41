// A bare Qt window program: a main window with a tab control and nothing else. The memory
// benchmark holds the launcher against it.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* tabs = new QTabWidget;
    for (const char* t : {"External Map Selection", "Multiplayer", "Setup", "About"})
        tabs->addTab(new QWidget, t);
    window.setCentralWidget(tabs);
    window.show();
    return app.exec();
}

#pragma once

#include <QMainWindow>
#include <QTabWidget>

// The baseline the launcher's window is held against: a main window with a four-tab control
// and nothing else.
inline void buildBareWindow(QMainWindow& window) {
    auto* tabs = new QTabWidget;
    for (const char* t : {"External Map Selection", "Multiplayer", "Setup", "About"})
        tabs->addTab(new QWidget, t);
    window.setCentralWidget(tabs);
}

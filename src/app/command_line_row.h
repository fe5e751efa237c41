#pragma once

class QAction;
class QLineEdit;
class QPushButton;
class frmd2fe;

// The row's controls, and the runs going on: while one goes on the line waits for its end
// (app/command_line_view.h).
struct CommandLineRow {
    QLineEdit* txtcmdline = nullptr;
    QPushButton* btncopycmd = nullptr;
    QAction* mnucopycmd = nullptr;
    int held = 0;
};

// The row below the classic controls that shows the command line a run would start, with
// "Copy" beside it, and "Copy Command Line" on the File menu. It adds this much to the
// height of the window's client area, in twips.
constexpr int kCommandRowHeight = 360;

void buildCommandLineRow(frmd2fe& form);

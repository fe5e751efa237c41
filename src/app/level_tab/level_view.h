#pragma once

class DirList;
class DriveList;
class FileList;
class QLabel;
class QLineEdit;
class QWidget;

// The level tab's classic controls: the drive, folder and text-file lists, the level-file
// list and the box of more level files. The map choice beside them is its own (map_chooser.h).
struct LevelView {
    DriveList* Drive1 = nullptr;
    DirList* Dir1 = nullptr;
    FileList* File2 = nullptr;
    FileList* File1 = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* txtextrawads = nullptr;
};

// Makes the tab's controls on its page.
void buildLevelView(LevelView& view, QWidget* page);

#pragma once

class QTabWidget;
class QWidget;

// At its classic size the window shows every control at its classic place; that size is also
// its smallest. Larger, the level and file lists and the text boxes take the extra room, and
// the option frames and run buttons move with the right and bottom edges. The surface holds
// the controls at their classic size; a page of the tabs built later takes its place when
// its tab first shows.
void installWindowGrowth(QWidget* surface, QTabWidget* tabs);

// How much wider than its classic size the window's surface is now, in pixels.
int extraWidth(const QWidget* surface);

#pragma once

class frmd2fe;

// At its classic size the window shows every control at its classic place; that size is also
// its smallest. Larger, the level and file lists and the text boxes take the extra room, and
// the option frames and run buttons move with the right and bottom edges.
void installWindowGrowth(frmd2fe& form);

// How much wider than its classic size the window is now, in pixels.
int extraWidth(const frmd2fe& form);

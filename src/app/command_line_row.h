#pragma once

class frmd2fe;

// The row below the classic controls that shows the command line a run would start, with
// "Copy" beside it, and "Copy Command Line" on the File menu. It adds this much to the
// height of the window's client area, in twips.
constexpr int kCommandRowHeight = 360;

void buildCommandLineRow(frmd2fe& form);

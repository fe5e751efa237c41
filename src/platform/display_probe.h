#pragma once

#include <QString>

// Why no window can be shown here, or the empty text when one can. Asked before Qt starts:
// Qt ends the program at once when it finds no display, and the launcher has work it can do
// without one (handing a level file to the default game).
QString missingDisplay();

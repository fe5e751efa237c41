#pragma once

#include <QString>

class frmd2fe;

// The manual beside the program, or where an install put it; the empty text without one.
QString findManual(const QString& programFolder);

// Help, "Manual" (F1): the manual in the desktop's program for text, or in the launcher's
// own viewer where the desktop has none.
void mnumanual_Click(frmd2fe& form);

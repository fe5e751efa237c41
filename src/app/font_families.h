#pragma once

#include <QFont>

// The window's places were drawn for fonts a Linux desktop seldom has ("MS Sans Serif",
// "Arial", "Impact"). Asking for a missing family sends every new size and weight through the
// font configuration's substitution again; this asks once per family and process which
// installed family stands in for it, and makes every font of that family with the installed
// name. What is drawn stays the same: the stand-in is the family the substitution picks.
QFont classicFont(const QString& family, QFont::StyleHint hint, qreal points, bool bold = false);

#pragma once

#include <QString>

// A tooltip of plain text that wraps on screen: Qt wraps a tip only when it is rich text, so
// the text is given as rich text, its line breaks kept and its words escaped. Empty stays
// empty (no tip).
QString wrappingTip(const QString& plain);

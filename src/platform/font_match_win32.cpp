#include "platform/font_match.h"

// Windows has the classic families, or substitutes them itself.
QString installedFontFamily(const QString&, const char*) { return {}; }

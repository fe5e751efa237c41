#pragma once

#include <QString>

// The installed font family that the system's font configuration puts in place of a wanted
// one (the wanted one itself when it is installed); generic is the kind to fall back on
// ("sans-serif", "serif", or none). The empty text when the system does not say.
QString installedFontFamily(const QString& wanted, const char* generic);

#pragma once

#include <QString>

// The manual beside the program, or where an install put it; the empty text without one.
QString findManual(const QString& programFolder);

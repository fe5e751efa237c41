#pragma once

#include <QString>
#include <ostream>

// Readable failures: the text itself rather than its bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

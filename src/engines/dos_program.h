#pragma once

#include <QString>

// Whether the file is a DOS program: it begins with "MZ", and the new-header offset of a
// Windows program does not lead to "PE\0\0". A file that can not be read is none.
bool isDosProgram(const QString& path);

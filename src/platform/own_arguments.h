#pragma once

#include <QString>

// The launcher's own argument text, everything after the program's name. On Windows it comes
// from the wide command line, so that a level named in any script arrives whole, whatever the
// code page; elsewhere from argv (see argumentText in command_line.h).
QString ownArgumentText(int argc, char** argv);

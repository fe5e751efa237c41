#pragma once

#include <QIcon>

// The program's icon, drawn in code so that every window has it without an image plug-in;
// data/tarvolin.svg is the same picture for the desktop.
QIcon programIcon();

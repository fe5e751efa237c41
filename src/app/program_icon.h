#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, drawn in code so that every window has it without an image plug-in;
// data/tarvolin.svg is the same picture for the desktop.
QIcon programIcon();

// The same picture drawn at one size, without a display: the desktop's PNG icons are made from
// it at build time.
QImage programIconImage(int size);

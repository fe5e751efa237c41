#pragma once

#include <QRect>
#include <QString>

class Host;
class QWidget;
struct LauncherState;

// The main window's size and place, kept in the settings file's [Window] section when the
// user has moved or resized it. Without that section the window opens centred at its classic
// size, as it always has.

// The stored rectangle when all four keys hold whole numbers and the size is at least the
// smallest one given; otherwise nothing.
bool parseWindowPlace(const QString& left, const QString& top, const QString& width,
                      const QString& height, QSize smallest, QRect* place);

// After the start-up sequence: puts the window where the settings file says, as far as it
// still fits one of the screens, and remembers the place again (in the state's settings file)
// when the window closes.
void restoreWindowPlace(QWidget& window, Host& host, LauncherState& state);

#pragma once

#include <QStringList>

// The folders that the system's packages and installers put programs below: /usr (and
// /usr/local), /opt and the like outside Windows; the Program Files folders on Windows. A
// program below one of them was installed for everyone, whoever may write there.
QStringList systemProgramFolders();

#pragma once

#include <QChar>
#include <QString>
#include <Qt>

// The name a game is given for a demo file the user chose: a file in the game's folder tree
// goes by its path relative to that folder (the game starts there), any other file by its full
// path; either way without its extension, as the games add their own. A name typed without an
// extension keeps every character.
QString demoName(const QString& fileName, const QString& gamedir, QChar separator,
                 Qt::CaseSensitivity folderCase);

// How folder names compare on this platform: without regard to case on Windows.
constexpr Qt::CaseSensitivity kFolderCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

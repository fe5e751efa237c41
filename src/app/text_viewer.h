#pragma once

#include <QString>

#include "packs/pack_files.h"

class Host;
class WindowLinks;
class frmreadtxt;
struct LevelView;

// Shows the file in the text viewer, captioned "Reading " and its path.
void showTextFile(frmreadtxt& viewer, Host& host, const QString& folder, const QString& fileName);
// The text files inside the archives chosen in the level list, in the order the text list
// shows them after the folder's own.
QList<PackText> chosenPackTexts(const LevelView& view);
// Shows a text file inside an archive, captioned "Reading ", the archive's path and the
// member's path inside it.
void showPackText(frmreadtxt& viewer, Host& host, const PackText& text);
// The text file picked in the level browser's text-file list, in the window's viewer.
void File2_Click(const LevelView& view, WindowLinks& window, Host& host);

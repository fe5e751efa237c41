#pragma once

#include <QString>

#include "packs/pack_files.h"

class frmd2fe;

// Shows the file in the text viewer, captioned "Reading " and its path.
void showTextFile(frmd2fe& form, const QString& folder, const QString& fileName);
// The text files inside the archives chosen in the level list, in the order the text list
// shows them after the folder's own.
QList<PackText> chosenPackTexts(const frmd2fe& form);
// Shows a text file inside an archive, captioned "Reading ", the archive's path and the
// member's path inside it.
void showPackText(frmd2fe& form, const PackText& text);
// The text file picked in the level browser's text-file list, in the viewer.
void File2_Click(frmd2fe& form);

#pragma once

#include <QString>

class frmd2fe;

// Shows the file in the text viewer, captioned "Reading " and its path.
void showTextFile(frmd2fe& form, const QString& folder, const QString& fileName);
// The text file picked in the level browser's text-file list, in the viewer.
void File2_Click(frmd2fe& form);

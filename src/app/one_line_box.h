#pragma once

class QComboBox;
class QLineEdit;

// A one-line box holds one line: a line break that comes in with pasted or dropped text, or
// with text set from a file, is dropped, as the Enter key adds none when typing. The box then
// never holds what a settings file line can not, and nothing is said while pasting.
void keepOnOneLine(QLineEdit* box);
void keepOnOneLine(QComboBox* editable);

#pragma once

class frmd2fe;

// The "Play set:" drop-down, once the Multiplayer tab is built: filled then and each time the
// tab is opened (a set saved or renamed meanwhile shows), and the command line follows it.
void wirePlaySetChooser(frmd2fe& form);

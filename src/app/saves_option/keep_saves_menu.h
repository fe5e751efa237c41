#pragma once

class frmd2fe;

// Options > "Keep Saves Apart": whether runs from a play set keep the set's saves in a folder
// of its own. Ticked once a play set exists, until the user chooses; only the choice is kept.
void wireKeepSavesOption(frmd2fe& form);

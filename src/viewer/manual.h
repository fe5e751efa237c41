#pragma once

class frmd2fe;

// Help, "Manual" (F1): the manual beside the program, in the desktop's program for text.
void mnumanual_Click(frmd2fe& form);

#pragma once

class frmd2fe;

// The check boxes that store a command-line fragment of their own: the plain switches of the
// Doom engine, the sound switch, and the external CON and GRP files of the Build engine. Each
// runs after its box has taken its new state, also when code changed it.
void chkfast_Click(frmd2fe& form);
void chknomonsters_Click(frmd2fe& form);
void chkrespawn_Click(frmd2fe& form);
void chksound_Click(frmd2fe& form);
void chkusecon_Click(frmd2fe& form);
void chkusegrp_Click(frmd2fe& form);

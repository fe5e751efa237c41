#pragma once

class frmd2fe;

// The boxes that ask for more than a tick: extra parameters and a savegame slot through an
// input box, a demo to play back or record through the shared file dialog. The two demo boxes
// keep each other out: while one holds a demo, the other is disabled.
void chkextraparm_Click(frmd2fe& form);
void chkload_Click(frmd2fe& form);
void chkpdemo_Click(frmd2fe& form);
void chkrdemo_Click(frmd2fe& form);

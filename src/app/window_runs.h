#pragma once

class frmd2fe;

// The runs as the window's buttons and lists start them: the controls read into their
// structs (app/run_readers.h), then the run given the window's state, its host and the window
// for what the run does to it.
void RunDoomEngine(frmd2fe& form);
void RunBuildEngine(frmd2fe& form);
void FindWads(frmd2fe& form);
void SaveResponseFile(frmd2fe& form);
void RunResponseFile(frmd2fe& form);
void btnplay_Click(frmd2fe& form);
void btnbuildmulti_Click(frmd2fe& form);

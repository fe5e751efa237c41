#pragma once

class CommonDialog;
struct GameFrameView;
struct LauncherState;

// The check boxes that store a command-line fragment of their own: the plain switches of the
// Doom engine, the sound switch, and the external CON and GRP files of the Build engine. Each
// runs after its box has taken its new state, also when code changed it.
void chkfast_Click(const GameFrameView& view, LauncherState& state);
void chknomonsters_Click(const GameFrameView& view, LauncherState& state);
void chkrespawn_Click(const GameFrameView& view, LauncherState& state);
void chksound_Click(const GameFrameView& view, LauncherState& state);
void chkusecon_Click(const GameFrameView& view, LauncherState& state, CommonDialog& common);
void chkusegrp_Click(const GameFrameView& view, LauncherState& state, CommonDialog& common);

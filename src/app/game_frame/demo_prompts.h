#pragma once

class CommonDialog;
class Host;
struct GameFrameView;
struct LauncherState;

// The boxes that ask for more than a tick: extra parameters and a savegame slot through an
// input box, a demo to play back or record through the shared file dialog. The two demo boxes
// keep each other out: while one holds a demo, the other is disabled.
void chkextraparm_Click(const GameFrameView& view, LauncherState& state, Host& host);
void chkload_Click(const GameFrameView& view, LauncherState& state, Host& host);
void chkpdemo_Click(GameFrameView& view, LauncherState& state, CommonDialog& common);
void chkrdemo_Click(GameFrameView& view, LauncherState& state, CommonDialog& common);

#pragma once

#include "launch/run_selection.h"
#include "multiplayer/network_launch.h"
#include "platform/network_endpoint.h"
#include "sets/load_order.h"

class MapChooser;
struct GameFrameView;
struct LevelView;
struct MultiplayerView;

// The structs the runs and the command-line view are built from, each filled from the
// window's controls here and nowhere else (the player profile: shownProfile). The
// selection reads the level tab and the option frames only: the command-line view asks for it
// at every change, and it must not build a tab that is not shown yet.
//
// A run reads its structs once, when it is asked for. The classic runs read some boxes again
// after the WAD list's message box and the savegame slot's prompt; both are modal, so the
// boxes can not change in between, and the runs join the state's fragments (the WAD list read
// back from txtfindwads, the slot answered) after those dialogs, as they always did.
// The level files in the order the user gave them (Load Order), while one is held.
RunSelection selection(const LevelView& levels, const GameFrameView& game,
                       const std::optional<LoadOrder>& order);
// The level list's choice in its own order, as listed.
LevelSelection listedChoice(const LevelView& levels);
// The map shown in the level tab's Map drop-down; empty when it shows none (or there is none).
QString chosenMap(const MapChooser* choice);
EndpointTexts endpointTexts(const MultiplayerView& view);
// The selection, the Multiplayer tab's profile and the endpoint boxes.
NetworkRun networkRun(const LevelView& levels, const GameFrameView& game,
                      const std::optional<LoadOrder>& order, const MultiplayerView& multiplayer);

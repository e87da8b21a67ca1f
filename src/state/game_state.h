// The one state object of the program. Each subsystem keeps its fields in its own header;
// `GameState` joins them so that every routine reads them as `game.field`.
#pragma once
#include "state/shell_state.h"
#include "poker/poker_state.h"
#include "gin/gin_state.h"

struct GameState : ShellState, CardSlotState, PokerState, GinState {};

// The program's instance. Tests make their own.
extern GameState* g_game;

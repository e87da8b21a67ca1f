// The one state object of the program. Each subsystem keeps its fields in its own header;
// `GameState` joins them so that every routine reads them as `game.field`. A game's state
// header is plain data and belongs to the state layer: it includes nothing above it.
#pragma once
#include "state/shell_state.h"
#include "poker/poker_state.h"
#include "poker/holdem/holdem_state.h"
#include "poker/draw/dpoker_state.h"
#include "tournament/tournament_state.h"
#include "gin/gin_state.h"
#include "bezique_piquet/bezique_state.h"
#include "bezique_piquet/piquet_state.h"
#include "bela_terts/bela_state.h"
#include "bela_terts/terts_state.h"
#include "thousand/thousand_state.h"
#include "help/help_state.h"

struct GameState : ShellState,
                   CardSlotState,
                   PokerState,
                   HoldemState,
                   DrawPokerState,
                   TournamentState,
                   GinState,
                   BeziqueState,
                   PiquetState,
                   BelaState,
                   TertsState,
                   ThousandState,
                   HelpState {};

// The program's instance. Tests make their own.
extern GameState* g_game;

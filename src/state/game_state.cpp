/*
 * Defines the shared state pointer, which stays null until it is assigned.
 */
#include "state/game_state.h"

GameState* g_game = nullptr;

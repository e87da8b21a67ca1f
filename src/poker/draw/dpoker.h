// Draw Poker: how it plugs into the shell.
#pragma once

// Registers Draw Poker in the shell's game table (a game not registered shows a notice when chosen).
void dpoker_register();

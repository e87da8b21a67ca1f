// Texas Hold'em and Omaha: how it plugs into the shell.
#pragma once

// Registers Texas Hold'em and Omaha in the shell's game table (a game not registered shows a notice when chosen).
void holdem_register();

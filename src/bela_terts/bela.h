// Bela: how it plugs into the shell.
#pragma once

// Registers Bela in the shell's game table (a game not registered shows a notice when chosen).
void bela_register();

// Bezique: how it plugs into the shell.
#pragma once

// Registers Bezique in the shell's game table (a game not registered shows a notice when chosen).
void bezique_register();

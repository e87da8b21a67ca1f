// Piquet: how it plugs into the shell.
#pragma once

// Registers Piquet in the shell's game table (a game not registered shows a notice when chosen).
void piquet_register();

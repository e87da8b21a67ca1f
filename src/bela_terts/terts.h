// Terts: how it plugs into the shell.
#pragma once

// Registers Terts in the shell's game table (a game not registered shows a notice when chosen).
void terts_register();

// Thousand: how it plugs into the shell.
#pragma once

// Registers Thousand in the shell's game table (a game not registered shows a notice when chosen).
void thousand_register();

#include "poker/holdem/holdem.h"

// Not playable yet: the shell shows its notice until the entry is filled in here.
void holdem_register() {}

#include "poker/draw/dpoker.h"

// Not playable yet: the shell shows its notice until the entry is filled in here.
void dpoker_register() {}

#include "bela_terts/bela.h"

// Not playable yet: the shell shows its notice until the entry is filled in here.
void bela_register() {}
